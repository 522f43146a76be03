#pragma once

#include <QClipboard>

class QAction;
class QObject;
class QPoint;
class QWidget;

// A paste into a multi-line box that reads the clipboard once. Under X11
// each look at the clipboard is a new request to the program that owns it,
// which may answer one and be gone before the next: a box that checks the
// clipboard and then reads it again can meet data of no format, on which
// Debian 12's Qt 6.4.2 ends the program. Here the one read is what the box
// gets: nothing read, nothing inserted. The program's multi-line boxes hold
// plain text, so that read is the clipboard's plain text.

// The multi-line box that `objet` is, or whose viewport it is, when the
// user may type into it now: enabled, in an enabled window, and editable.
QWidget* MultiligneEditable(QObject* objet);

// Inserts the text of one read of the clipboard `mode` over the box's
// selection, at its cursor, as one step for Undo, and keeps the cursor in
// view.
void CollerUneFois(QWidget& boite, QClipboard::Mode mode);

// What a middle click at `ecran` (screen coordinates) does: moves the
// cursor there, then pastes the selection by one read.
void CollerAuClic(QWidget& boite, const QPoint& ecran);

// Has the Paste entry of the menu that the box made for itself paste by
// one read, if the box still takes typing when the entry is chosen,
// instead of the box's own check and read.
void DetournerEntreeCollerMultiligne(QAction& entree, QWidget& boite);
