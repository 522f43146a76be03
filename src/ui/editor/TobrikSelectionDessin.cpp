#include "ui/editor/Tobrik.h"

#include "core/render/DessinEcran.h"
#include "core/render/ErreurRendu.h"
#include "ui/editor/ImagePCB.h"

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
    SaufHorsLimites([&] { DessinerTexteCuivreEcran(Fenetre(), ImagePCB->Tampon(), mode, txtcu); });
}

void Tobrik::DessinerGroupeFlottant(int16_t mode, std::string_view selecteur)
{
    SaufHorsLimites([&] { ::DessinerGroupeFlottant(Fenetre(), ImagePCB->Tampon(), mode, selecteur); });
}

void Tobrik::DessinerRectangleSelection(int16_t mode, int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    SaufHorsLimites([&] { ::DessinerRectangleSelection(Fenetre(), ImagePCB->Tampon(), mode, x1, y1, x2, y2); });
}
