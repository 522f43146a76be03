#pragma once

#include <QObject>

class BoiteImage;
class QRect;
struct EtatApplication;
struct TypeCompo;

// The type preview panes of the main window: while the user browses the
// categories and types of the place-component panel, four panes laid over
// the board picture show a short explanation and the chosen type seen from
// above, from the left and from the front. They go as soon as the user turns
// to something else or moves the mouse over them.
//
// The main window creates them after its board picture, lays them with
// Disposer whenever the picture moves or changes size, and calls
// DemarrerPrev (mouse over the category or type list; the type list's click
// clears PrevDemarree first) and ArreterPrev (mouse over the board picture,
// a mode button, the panel's other fields).
class PanneauxPrev : public QObject {
    Q_OBJECT
public:
    // The panes are made hidden, as children of `parent`, the widget that
    // holds the board picture. Colours, scales and the grid step are read
    // from `etat` at each drawing.
    PanneauxPrev(const EtatApplication& etat, QWidget* parent);

    BoiteImage* PrevCache;  // top left: the explanation
    BoiteImage* PrevDessus; // top right: the view from above
    BoiteImage* PrevGauche; // bottom left: the view from the left
    BoiteImage* PrevFace;   // bottom right: the face view

    // The previews have been started; a mouse over a pane hides them but
    // leaves them started, so that the lists do not bring them back until
    // they are stopped or a type is clicked.
    bool PrevDemarree = false;

    // Shows the panes and draws `type` (nothing drawn without a type), unless
    // the previews are already started.
    void DemarrerPrev(TypeCompo* type);
    // Stops the previews and hides the panes.
    void ArreterPrev();
    // Draws `type` in the three view panes, at the editor's scale when the
    // View menu's zoom-for-previews entry is checked, else at the base scale.
    void Dess_TypeCompo(TypeCompo* type);
    // Lays the panes on the four quadrants of the board picture (`imagePCB`,
    // in the parent's coordinates), each half its width and half its height,
    // draws the explanation in the loaded language, and draws `type` again
    // when they are shown.
    void Disposer(const QRect& imagePCB, TypeCompo* type);
    // The panes are shown (PrevFace stands for the four).
    bool Visibles() const;

    // A mouse move over any of the four panes (PrevCache_MouseMove and its
    // three siblings).
    void Prev_MouseMove();

private:
    void Afficher(bool visibles);

    const EtatApplication& etat_;
};
