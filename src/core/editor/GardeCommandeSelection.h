#pragma once

class BoiteMessage;
class Langue;
struct EtatSouris;

// While an editing action holds objects off the board or waits for its click
// (a group floating in Move or Paste, a pointer drag, a pending copper text or
// grid origin), a command that refilled the move or clipboard sets, or changed
// the action, would lose the lifted objects or leave a click that nothing
// completes. Move, Paste, Cut, Copy, Delete, the selection styles, the
// insertion of a document and the track macros all wait for it to end.
bool ActionEditionEnCours(const EtatSouris& souris);

// True when a selection command may run; otherwise shows why and gives false.
// The main window asks it before opening a file chooser or the macro window.
bool AccepterCommandeSelection(const EtatSouris& souris, const Langue& langue, BoiteMessage& boite);
