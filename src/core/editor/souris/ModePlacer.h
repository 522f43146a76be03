#pragma once

#include "core/editor/souris/ModeFenetre.h"
#include "core/editor/souris/PlacementComposant.h"

// Mouse mode 2, placing components (PlacementComposant), with the values of
// the place-component panel.
class ModePlacer : public ModeFenetre {
public:
    ModePlacer(EtatSouris& souris, EtatApplication& app, FenetreSouris& fenetre);

    PlacementComposant Placement;

    // The action of the chosen type, from its first end; the type list's
    // click may then choose another.
    void Entrer() override;
    // The floating component leaves the picture; it is kept for the next
    // time.
    void Quitter() override;
    bool Cliquer(int16_t px, int16_t py, int16_t bouton, int16_t touches) override;
    void Bouger(int16_t px, int16_t py, int16_t bouton, int16_t touches) override;
    // Not between the two ends of a stretchable component.
    bool UndoPermis() const override;
    bool EditionEnCours() const override { return false; }
};
