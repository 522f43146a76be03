#pragma once

#include <QObject>

// Keeps every paste into a text box of the program from ending it or losing
// text over what the clipboard holds. With nothing owning the clipboard, or
// the X11 selection, Qt still hands the boxes an empty set of data: Debian
// 12's Qt 6.4.2 then ends the program in any multi-line box (it reads the
// first of no formats), and a one-line box pastes nothing over its
// selection, which is lost. Set on the application, the guard meets each
// paste gesture before the box does, whatever window the box is in and
// whenever it was made: the paste keys, the middle click and the Paste
// entry of the box's own menu. A multi-line box then pastes what one read
// of the clipboard gave, since an owner may be gone between two reads, and
// an owner that hangs costs one of Qt's waits, not one per format tried; it
// pastes only where and when the box itself would: enabled and editable at
// the gesture, or when its menu's entry is chosen, at the clicked place, and
// not at a middle release that ends a selection drag. A one-line box reads
// once already, and the gesture does nothing there when there is no data,
// or data of no format. A box's menu asks the clipboard's owner nothing of
// the guard's until its Paste entry is chosen.
// The board's Paste in the main window, a menu shortcut that pastes board
// objects, is no box's gesture and is left alone.
class GardeCollage : public QObject {
    Q_OBJECT
public:
    // Sets the guard on the running application for as long as it lives.
    GardeCollage();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
};
