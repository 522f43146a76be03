#pragma once

#include "core/editor/GardeActionSouris.h"

// While an editing action is under way (ActionEditionEnCours), a command that
// refilled the move or clipboard sets, or changed the action, would lose the
// lifted objects or leave a click that nothing completes. Move, Paste, Cut,
// Copy, Delete, the selection styles, the insertion of a document, the track
// macros and the commands that replace the board all wait for it to end.

// True when a selection command may run; otherwise shows why and gives false.
// The main window asks it before opening a file chooser or the macro window.
bool AccepterCommandeSelection(const EtatSouris& souris, const Langue& langue, BoiteMessage& boite);
