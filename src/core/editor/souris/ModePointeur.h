#pragma once

#include "core/editor/souris/ModeEdition.h"

class PlacementComposant;
class TracePiste;
struct EtatSouris;
struct VueCircuit;

// Mouse mode 1, the pointer: one object taken off the board, carried and
// dropped. Its picking and dragging take the clicks and moves here; until
// then a click changes nothing. The object it drags is the floating component
// of placing or the floating track of tracing.
class ModePointeur : public ModeEdition {
public:
    ModePointeur(EtatSouris& souris, VueCircuit& vue, PlacementComposant& placement, TracePiste& trace);

    void Entrer() override;
    // The picture counts as clean, and placing and tracing get new empty
    // floating objects, since a dropped one now stands on the board.
    void Quitter() override;
    bool Cliquer(int16_t, int16_t, int16_t, int16_t) override { return false; }
    void Bouger(int16_t, int16_t, int16_t, int16_t) override {}
    void Relacher(int16_t, int16_t, int16_t, int16_t) override {}
    // Only with no object in hand.
    bool UndoPermis() const override;
    bool EditionEnCours() const override;

private:
    EtatSouris& souris_;
    VueCircuit& vue_;
    PlacementComposant& placement_;
    TracePiste& trace_;
};
