#pragma once

#include <QLabel>

#include <functional>

// A status label that hands its mouse presses to the main window's handler,
// with the button and the modifier keys held.
class LabelCliquable : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers)> MouseDown;

protected:
    void mousePressEvent(QMouseEvent* evenement) override;
};
