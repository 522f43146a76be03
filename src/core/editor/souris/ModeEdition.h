#pragma once

#include <cstdint>

// One editing mode of the mouse on the board picture (multiple selection,
// pointer, placing components, drawing tracks), or one of the one-shot
// actions that take the board's next clicks in any mode ("ORIGINE",
// "TEXTECU"). AiguillageSouris hands every event to exactly one of them, with
// the point already clamped and snapped (mil), the button and the modifiers
// as BoutonsSouris and TouchesSouris bits. Each chooses its branch by
// EtatSouris::ActionEnCours.
class ModeEdition {
public:
    virtual ~ModeEdition() = default;

    // Becoming the current mode: sets its idle action.
    virtual void Entrer() = 0;
    // Giving way to another mode: lets go of its floating object, so that no
    // ghost stays on the picture that the next mode would not erase.
    virtual void Quitter() = 0;

    // A button pressed. True asks for the board's move handling at the same
    // point with no button, so that the floating object shows at once (a
    // right-button turn changes the panel that the move reads).
    virtual bool Cliquer(int16_t px, int16_t py, int16_t bouton, int16_t touches) = 0;
    virtual void Bouger(int16_t px, int16_t py, int16_t bouton, int16_t touches) = 0;
    virtual void Relacher(int16_t px, int16_t py, int16_t bouton, int16_t touches) = 0;

    // Whether the undo toggle may run in the current action.
    virtual bool UndoPermis() const = 0;
    // True while the action holds objects off the board or waits for its
    // click, so that mode changes and the commands that refill the move,
    // clipboard or undo sets must wait.
    virtual bool EditionEnCours() const = 0;
};
