#pragma once

#include "core/editor/souris/ModeEdition.h"

class DessinSelection;
struct EtatSouris;
struct VueCircuit;

// The one-shot action "ORIGINE" (grid menu, "Origine..."): the next click on
// the board, whatever the button, makes its point the grid origin, redraws
// the whole board (the dot grid starts from the new origin) and resumes the
// interrupted action. The point was snapped on the previous grid, so the new
// origin is always one of its points. The document is not modified.
class ActionOrigine : public ModeEdition {
public:
    ActionOrigine(EtatSouris& souris, VueCircuit& vue, DessinSelection& dessin);

    void Entrer() override {}
    void Quitter() override {}
    bool Cliquer(int16_t px, int16_t py, int16_t bouton, int16_t touches) override;
    void Bouger(int16_t, int16_t, int16_t, int16_t) override {}
    void Relacher(int16_t, int16_t, int16_t, int16_t) override {}
    // Waiting for its click stops nothing but what the mode's own rule stops.
    bool UndoPermis() const override { return true; }
    bool EditionEnCours() const override { return true; }

private:
    EtatSouris& souris_;
    VueCircuit& vue_;
    DessinSelection& dessin_;
};
