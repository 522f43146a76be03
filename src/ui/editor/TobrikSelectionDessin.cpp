#include "ui/editor/Tobrik.h"

#include "core/editor/DessinSelectionEcran.h"
#include "core/render/ErreurRendu.h"
#include "ui/common/ImagePCB.h"

namespace {

// A view beyond the picture's 16-bit range is not drawn: the same ghost
// stops at the same place each time, so a second drawing still erases it.
template <class Dessin>
void SaufHorsLimites(Dessin dessin)
{
    try {
        dessin();
    } catch (const ErreurRendu&) {
    }
}

} // namespace

void Tobrik::Dessiner(TexteCuivre& txtcu, int16_t mode)
{
    SaufHorsLimites([&] { DessinSelectionEcran(Fenetre(), ImagePCB->Tampon()).Dessiner(txtcu, mode); });
}

void Tobrik::DessinerGroupeFlottant(int16_t mode, std::string_view selecteur)
{
    SaufHorsLimites(
        [&] { DessinSelectionEcran(Fenetre(), ImagePCB->Tampon()).DessinerGroupeFlottant(mode, selecteur); });
}

void Tobrik::DessinerGroupeDecale(std::string_view selecteur, int32_t dx, int32_t dy)
{
    SaufHorsLimites(
        [&] { DessinSelectionEcran(Fenetre(), ImagePCB->Tampon()).DessinerGroupeDecale(selecteur, dx, dy); });
}

void Tobrik::EffacerGroupeFlottant(std::string_view selecteur)
{
    SaufHorsLimites([&] { DessinSelectionEcran(Fenetre(), ImagePCB->Tampon()).EffacerGroupeFlottant(selecteur); });
}

void Tobrik::DessinerRectangleSelection(int16_t mode, int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    SaufHorsLimites([&] {
        DessinSelectionEcran(Fenetre(), ImagePCB->Tampon()).DessinerRectangleSelection(mode, x1, y1, x2, y2);
    });
}
