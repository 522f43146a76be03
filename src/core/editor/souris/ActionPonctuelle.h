#pragma once

#include "core/editor/EtatSouris.h"

#include <string_view>

// A pending one-shot action ends only by its own click, which puts back the
// action it interrupted. Anything that changed ActionEnCours in between would
// leave the one-shot flag set with an action no click completes, and every
// later click on the board would be lost; so while one is pending, mode
// changes and the commands that set ActionEnCours are refused
// (AiguillageSouris), and the mode's own changes go to the saved action.

// Starts a one-shot action ("TEXTECU", "ORIGINE"), saving the current one.
// Does nothing and gives false when one is already pending, so the saved
// action is never overwritten by a one-shot action.
bool CommencerActionPonctuelle(EtatSouris& souris, std::string_view action);

// The completing click of a one-shot action: the interrupted action resumes.
void TerminerActionPonctuelle(EtatSouris& souris);

// Sets the action of the current mode. While a one-shot action is pending the
// new action is the one resumed after it (a type chosen in the list while a
// copper text waits to be placed takes effect once the text is placed).
void DefinirActionSouris(EtatSouris& souris, std::string_view action);
