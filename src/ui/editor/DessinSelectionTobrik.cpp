/*
 * Carries out each DessinSelection call by wrapping the matching editor-view renderer in a lambda.
 * It hands that lambda to the window's Dessinateur, which supplies the current view and the
 * picture to draw on. The only state held is that callback.
 */
#include "ui/editor/DessinSelectionTobrik.h"

#include "core/render/DessinEcran.h"
#include "core/render/RedessinerCircuit.h"

void DessinSelectionTobrik::Dessiner(const Composant& compo, int16_t mode)
{
    // The lambda captures compo and mode by reference, so the Dessinateur must run it before it
    // returns rather than keep it.
    dessiner_([&](const FenetreEditeur& f, ImageDessin& image) { DessinerComposantEcran(f, image, mode, compo); });
}

void DessinSelectionTobrik::Dessiner(const Piste& pist, int16_t mode)
{
    dessiner_([&](const FenetreEditeur& f, ImageDessin& image) { DessinerPisteEcran(f, image, mode, pist); });
}

void DessinSelectionTobrik::Dessiner(TexteCuivre& txtcu, int16_t mode)
{
    dessiner_([&](const FenetreEditeur& f, ImageDessin& image) { DessinerTexteCuivreEcran(f, image, mode, txtcu); });
}

void DessinSelectionTobrik::DessinerGroupeFlottant(int16_t mode, std::string_view selecteur)
{
    // The :: prefix picks the free renderer of the same name instead of recursing into this
    // member.
    dessiner_([&](const FenetreEditeur& f, ImageDessin& image) { ::DessinerGroupeFlottant(f, image, mode, selecteur); });
}

void DessinSelectionTobrik::DessinerRectangleSelection(int16_t mode, int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    dessiner_([&](const FenetreEditeur& f, ImageDessin& image) {
        ::DessinerRectangleSelection(f, image, mode, x1, y1, x2, y2);
    });
}

void DessinSelectionTobrik::RedessinerCircuit()
{
    dessiner_([](const FenetreEditeur& f, ImageDessin& image) { ::RedessinerCircuit(f, image); });
}
