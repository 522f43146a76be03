#pragma once

class BoiteMessage;
struct EtatApplication;

// Edit > "Annuler / Refaire": takes off the board the objects of the "Nouveau"
// sets and puts back those of the "Ancien" sets, by identity, so that the next
// toggle puts back the very objects this one took off. Refused with the box
// "UndoCommande" when not `permis` (an editing action under way,
// AiguillageSouris::UndoPermis), and with "Undo" when the sets are empty;
// both boxes are titled "Tobrik" and change nothing. Gives true when the
// board changed: the document is then modified and the whole board is to be
// redrawn.
bool BasculerUndo(EtatApplication& app, bool permis, BoiteMessage& boite);
