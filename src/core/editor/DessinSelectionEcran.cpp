/*
 * Draws the editing and selection objects on the board picture by handing each call, with the
 * stored view and picture, to the editor view's renderer of the same purpose. The view is a copy
 * taken at construction, so a later view change needs a new instance.
 */
#include "core/editor/DessinSelectionEcran.h"

#include "core/render/DessinEcran.h"
#include "core/render/RedessinerCircuit.h"

void DessinSelectionEcran::Dessiner(const Composant& compo, int16_t mode)
{
    DessinerComposantEcran(fenetre_, image_, mode, compo);
}

void DessinSelectionEcran::Dessiner(const Piste& pist, int16_t mode)
{
    DessinerPisteEcran(fenetre_, image_, mode, pist);
}

void DessinSelectionEcran::Dessiner(TexteCuivre& txtcu, int16_t mode)
{
    DessinerTexteCuivreEcran(fenetre_, image_, mode, txtcu);
}

// The leading :: reaches the free renderer; without it the call would name this member and recurse
// forever.
void DessinSelectionEcran::DessinerGroupeFlottant(int16_t mode, std::string_view selecteur)
{
    ::DessinerGroupeFlottant(fenetre_, image_, mode, selecteur);
}

void DessinSelectionEcran::DessinerGroupeDecale(std::string_view selecteur, int32_t dx, int32_t dy)
{
    ::DessinerGroupeDecale(fenetre_, image_, selecteur, dx, dy);
}

void DessinSelectionEcran::EffacerGroupeFlottant(std::string_view selecteur)
{
    ::EffacerGroupeFlottant(fenetre_, image_, selecteur);
}

void DessinSelectionEcran::DessinerRectangleSelection(int16_t mode, int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    ::DessinerRectangleSelection(fenetre_, image_, mode, x1, y1, x2, y2);
}

void DessinSelectionEcran::RedessinerCircuit()
{
    ::RedessinerCircuit(fenetre_, image_);
}
