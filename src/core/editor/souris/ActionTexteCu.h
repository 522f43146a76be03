#pragma once

#include "core/editor/souris/ModeFenetre.h"
#include "core/model/TexteCuivre.h"

#include <memory>

// The one-shot action "TEXTECU": the copper text made in the editor follows
// the mouse in any mode, with the angle and face of its own panel; any button
// but the left turns it (the remainder of 360 keeping its sign, unlike a
// component's fold), and the left button places it, one undo step, and
// resumes the interrupted action.
//
// The text's rubber band and the interrupted mode's share ImageFraiche: the
// insertion redraws the board, which takes the mode's rubber band off the
// picture, and the placing click takes the text's ghost off before it draws
// the text, leaving the picture clean, so that the mode draws its own rubber
// band afresh at its next move.
class ActionTexteCu : public ModeFenetre {
public:
    ActionTexteCu(EtatSouris& souris, EtatApplication& app, FenetreSouris& fenetre);

    // The copper text being placed.
    std::shared_ptr<TexteCuivre> TexteCuFlottant = std::make_shared<TexteCuivre>();

    void Entrer() override;
    void Quitter() override {}
    bool Cliquer(int16_t px, int16_t py, int16_t bouton, int16_t touches) override;
    void Bouger(int16_t px, int16_t py, int16_t bouton, int16_t touches) override;
    // The mode's own rule decides.
    bool UndoPermis() const override { return true; }
    bool EditionEnCours() const override { return true; }

private:
    void Placer(int16_t px, int16_t py, int16_t angle, int16_t face);
};
