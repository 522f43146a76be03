#pragma once

#include "core/editor/DessinSelection.h"
#include "core/render/FenetreEditeur.h"

class ImageDessin;

// The editing and selection drawings on the board picture, through the editor
// view's renderers: what the main window hands to the mouse handlers and the
// selection commands, built afresh for each event with the current view.
class DessinSelectionEcran : public DessinSelection {
public:
    DessinSelectionEcran(const FenetreEditeur& fenetre, ImageDessin& image) : fenetre_(fenetre), image_(image) {}

    void Dessiner(const Composant& compo, int16_t mode) override;
    void Dessiner(const Piste& pist, int16_t mode) override;
    void Dessiner(TexteCuivre& txtcu, int16_t mode) override;
    void DessinerGroupeFlottant(int16_t mode, std::string_view selecteur) override;
    void DessinerGroupeDecale(std::string_view selecteur, int32_t dx, int32_t dy) override;
    void EffacerGroupeFlottant(std::string_view selecteur) override;
    void DessinerRectangleSelection(int16_t mode, int16_t x1, int16_t y1, int16_t x2, int16_t y2) override;
    void RedessinerCircuit() override;

private:
    FenetreEditeur fenetre_;
    ImageDessin& image_;
};
