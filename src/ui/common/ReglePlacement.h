#pragma once

#include <QObject>

#include <functional>

class QWidget;

// The rule that places a window, kept for as long as the window lives.
//
// A window that is resized while it is not shown inside its frame (hidden
// between two uses, or being shown and not framed yet) is mapped again by
// the window manager from the corner that Qt remembers: after the window was
// hidden, that is the corner of its old frame taken for the corner of its
// inside, and the window opens its frame's margins up and to the left, its
// title bar off the screen. Its new size may also call for another place (a
// dialog that a language change widened is no longer centred). Such a window
// is placed by its rule again once its frame is known.
class ReglePlacement : public QObject {
    Q_OBJECT
public:
    // Places the window by `placer` now, again once its frame is known, and
    // again after every resizing that happens outside its frame. A later
    // rule replaces an earlier one.
    static void Appliquer(QWidget& fenetre, std::function<void()> placer);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    explicit ReglePlacement(QWidget& fenetre);

    void PlacerUneFoisEncadree();

    QWidget& fenetre_;
    std::function<void()> placer_;
};
