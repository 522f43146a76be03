#pragma once

#include "core/editor/DessinSelection.h"

#include <functional>

class ImageDessin;
struct FenetreEditeur;

// The editing logic's drawings on the main window's board picture, through
// the editor-view renderers. The window hands over its way of drawing: the
// view as it stands (board, settings, scroll values) and its picture.
class DessinSelectionTobrik : public DessinSelection {
public:
    using Dessinateur = std::function<void(const std::function<void(const FenetreEditeur&, ImageDessin&)>&)>;

    explicit DessinSelectionTobrik(Dessinateur dessiner) : dessiner_(std::move(dessiner)) {}

    void Dessiner(const Composant& compo, int16_t mode) override;
    void Dessiner(const Piste& pist, int16_t mode) override;
    void Dessiner(TexteCuivre& txtcu, int16_t mode) override;
    void DessinerGroupeFlottant(int16_t mode, std::string_view selecteur) override;
    void DessinerRectangleSelection(int16_t mode, int16_t x1, int16_t y1, int16_t x2, int16_t y2) override;
    void RedessinerCircuit() override;

private:
    Dessinateur dessiner_;
};
