#pragma once

#include <filesystem>

class ImageDessin;
struct ListesBibliotheques;

// What the other windows ask of the board window: its picture and status
// labels brought up to date, the type lists refilled, a group pasted, the
// document marked changed, and whether an edit holds the mouse. The main
// window implements it, so that no other window needs the main window's
// class.
class FenetreCircuit {
public:
    virtual ~FenetreCircuit() = default;

    // The whole board afresh; no ghost is left on the picture.
    virtual void RedessinerCircuit() = 0;
    // The board picture's back buffer, where the board is drawn on screen.
    virtual ImageDessin& ImageEcran() = 0;
    // The scroll bars fitted to the board and the picture redrawn, after the
    // board's size, the zoom or the picture's size changed.
    virtual void ImageADJ() = 0;
    virtual void LabelZoomADJ() = 0;
    virtual void LabelGrilleADJ() = 0;
    virtual void LabelGrilleADJ2() = 0;
    virtual void LabelLayerADJCoul() = 0;

    // After types were loaded: the categories not yet listed join the
    // category list; the type list keeps its lines and the type to place
    // stays.
    virtual void ActualiserListesTypes() = 0;
    virtual ListesBibliotheques& Bibliotheques() = 0;

    // The clipboard sets hold a group: multiple selection starts pasting it,
    // as its Paste button does, the group floating under the mouse.
    virtual void CollerGroupe() = 0;
    // The document was changed from another window: it is marked modified
    // and Save is enabled.
    virtual void MarquerDocumentModifie() = 0;
    // An edit holds the mouse (a floating object, a pending one-shot action):
    // commands that refill the move, clipboard or undo sets or replace the
    // board must wait.
    virtual bool EditionEnCours() const = 0;

    // Replaces the open document by the one at the path and shows it; false
    // when the file was refused or damaged (the reader has said why).
    virtual bool Lecture_KRB(const std::filesystem::path& Fichier) = 0;
    // Empties the undo sets.
    virtual void ResetUndo() = 0;
};
