#pragma once

#include <QListWidget>

#include <functional>

// A quick-selection list of the component-type editor: it hands its mouse
// presses (any button, after the press has selected the entry under the
// mouse) and the loss of its focus to the editor. Moving the selection with
// the keyboard picks nothing.
class ListeRapide : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;

    std::function<void()> MouseDown;
    std::function<void()> LostFocus;

protected:
    void mousePressEvent(QMouseEvent* evenement) override;
    void focusOutEvent(QFocusEvent* evenement) override;
};
