#pragma once

#include <string>

class AiguillageSouris;
class BoiteMessage;
class DessinSelection;
struct EtatSouris;
struct EtatApplication;
struct GroupeObjets;

// The commands of the multiple-selection panel, Cut, Copy and Paste also of
// the Edit menu. They work on the selection that counts: the objects selected
// and shown (a selected object on a hidden layer is left alone and stays
// selected), copper texts first, then components, then tracks, each in board
// order. The main window makes one per handler call with its state.
//
// Every command but Select all and Select none is refused, with its message,
// while an editing action is under way (AiguillageSouris::AccepterCommande),
// and gives false then; none of them then changes anything.
class CommandesSelection {
public:
    CommandesSelection(AiguillageSouris& aiguillage, EtatApplication& app, BoiteMessage& boite,
                       DessinSelection& dessin);

    // Tous: every object selected exactly when shown; Aucun: every object
    // unselected, shown or not. Both redraw; neither records nor modifies.
    void SelectionnerTout();
    void SelectionnerRien();

    // The two option buttons: "... par rectangle" and "... un par un" set the
    // selection style and its idle action, taking off a rectangle being drawn.
    bool ChoisirStyle(bool rectangle);

    // The clipboard sets become copies of the selection: copper texts as they
    // are, components and tracks unselected. Nothing else changes.
    bool Copier();
    // The selection leaves the board for the clipboard sets, the undo sets
    // recording copies of it; modified and redrawn, even with nothing taken.
    bool Couper();
    // The selection leaves the board, the undo sets recording copies of it;
    // the clipboard is kept; modified and redrawn.
    bool Supprimer();
    // The selection leaves the board for the move sets, the undo sets
    // recording copies of it, and floats ("DEPLACER") from its reference
    // point; redrawn without it. The drop modifies the document.
    bool Deplacer();
    // The clipboard sets float ("COLLER") from their reference point, to be
    // pasted by a click; with nothing in them, the box "ErreurCollerMsg".
    bool Coller();

    // The caption of MM_Explications after a command that set the action.
    std::string Explications() const;

private:
    bool Accepter();
    void Redessiner();
    void AbandonnerRectangle();
    void Enlever(GroupeObjets* destination);

    AiguillageSouris& aiguillage_;
    EtatSouris& souris_;
    EtatApplication& app_;
    BoiteMessage& boite_;
    DessinSelection& dessin_;
};
