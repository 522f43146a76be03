#pragma once

class BoiteMessage;
struct EtatApplication;
struct EtatSouris;

// The undo toggle runs only while no editing action holds objects off the
// board or half built: in multiple selection without a floating group or a
// rectangle being drawn, in the pointer without a drag, while placing
// components but between the two ends of a stretchable one, while drawing
// tracks but between two nodes of a track. A pending copper text or grid
// origin does not stop it.
bool UndoPermis(const EtatSouris& souris);

// Edit > "Annuler / Refaire": takes off the board the objects of the "Nouveau"
// sets and puts back those of the "Ancien" sets, by identity, so that the next
// toggle puts back the very objects this one took off. Refused with the box
// "UndoCommande" while an action is under way, and with "Undo" when the sets
// are empty; both boxes are titled "Tobrik" and change nothing. Gives true
// when the board changed: the document is then modified and the whole board
// is to be redrawn.
bool BasculerUndo(EtatApplication& app, const EtatSouris& souris, BoiteMessage& boite);
