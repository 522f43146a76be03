#pragma once

#include <cstdint>

class DessinSelection;
struct EtatApplication;
struct EtatSouris;
struct VueCircuit;

// Mouse mode 0, multiple selection: ModeSelection calls these from the board
// picture's mouse handlers in mode 0 when no one-shot action is pending, with
// the snapped point (px, py). `styleRectangle` is the state of the option
// MM_SelectStyleRect, which gives the idle action after a drop or a paste.
//
// By ActionEnCours:
// - "SELECTION UN PAR UN": a click toggles the picked object (tracks only for
//   the left button, see PointerObjet).
// - "SELECTION RECTANGLE": a click anchors a rectangle, which the moves draw;
//   the next click toggles what lies inside the rectangle last drawn. One
//   ended without a move covers the anchor point alone.
// - "DEPLACER", "COLLER": the group follows the mouse by its reference point;
//   any button but the left turns it about that point (90 degrees, 45 with
//   Ctrl, 1 with Alt, negative with Shift; shown again at the next move); the
//   left button drops the move sets back on the board, or pastes copies of
//   the clipboard sets, recording the undo sets, modifying the document and
//   redrawing. A move or turn that would carry a point or angle beyond 16
//   bits is not made: the group stays as it is.
void CliquerSelectionMultiple(int16_t px, int16_t py, int16_t bouton, int16_t touches, bool styleRectangle,
                              EtatSouris& souris, EtatApplication& app, DessinSelection& dessin);
void BougerSelectionMultiple(int16_t px, int16_t py, EtatSouris& souris, EtatApplication& app,
                             DessinSelection& dessin);

// The idle action: "SELECTION RECTANGLE" or "SELECTION UN PAR UN" by the
// selection style.
void ActionReposSelection(EtatSouris& souris, bool styleRectangle);

// Multiple selection back to its idle action after a drop or a paste; the
// rectangle style starts from a clean picture.
void FinActionSelectionMultiple(EtatSouris& souris, VueCircuit& vue, bool styleRectangle);
