#pragma once

#include "core/editor/EtatSouris.h"

#include <string_view>

class BoiteMessage;
class Langue;
struct VueCircuit;

// The rules that keep the mouse state consistent when a command or a mode
// button wants to change it.
//
// A pending one-shot action ends only by its own click, which puts back the
// action it interrupted. Anything that changed ActionEnCours in between would
// leave the one-shot flag set with an action no click completes, and every
// later click on the board would be lost; so while one is pending, mode
// changes and the commands that set ActionEnCours are refused.

// True while a one-shot action waits for its click.
bool ActionPonctuelleEnAttente(const EtatSouris& souris);

// True while an editing action holds objects off the board or waits for its
// click: a group floating in Move or Paste, a pointer drag, a pending one-shot
// action.
bool ActionEditionEnCours(const EtatSouris& souris);

// For the commands that set ActionEnCours (move, paste, selection style,
// copper text, grid origin, document insertion, track macros): true when the
// command may go on; otherwise shows why and gives false.
bool AccepterChangementAction(const EtatSouris& souris, const Langue& langue, BoiteMessage& boite);

// For the mode buttons: refused while the pointer drags an object, while a
// group floats under the mouse ("DEPLACER", "COLLER") or while a one-shot
// action is pending; a refusal is shown and gives false.
bool AccepterChangementMode(const EtatSouris& souris, const Langue& langue, BoiteMessage& boite);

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

// The idle action of modes 0, 1 and 3 ("SELECTION RECTANGLE" or "SELECTION UN
// PAR UN" by the selection style, "", "PISTE"); mode 2 takes its action from
// the chosen type, so it is left as it is.
void AppliquerActionRepos(EtatSouris& souris, bool styleRectangle);

// Multiple selection back to its idle action after a drop or a paste; the
// rectangle style starts from a clean picture.
void FinActionSelectionMultiple(EtatSouris& souris, VueCircuit& vue, bool styleRectangle);
