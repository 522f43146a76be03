#pragma once

#include "core/editor/souris/ModeFenetre.h"

// Mouse mode 0, multiple selection (SelectionMultiple): objects toggled one
// by one or by rectangle, and the group that Move and Paste make float.
class ModeSelection : public ModeFenetre {
public:
    ModeSelection(EtatSouris& souris, EtatApplication& app, FenetreSouris& fenetre);

    // The option MM_SelectStyleRect is down (at start-up MM_SelectStyleUn is).
    bool StyleRectangle = false;

    void Entrer() override;
    void Quitter() override {}
    bool Cliquer(int16_t px, int16_t py, int16_t bouton, int16_t touches) override;
    void Bouger(int16_t px, int16_t py, int16_t bouton, int16_t touches) override;
    // At rest only: not while a rectangle is drawn or a group floats.
    bool UndoPermis() const override;
    // A group floating in Move or Paste.
    bool EditionEnCours() const override;
};
