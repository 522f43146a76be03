#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

// Gives a window's handler the events of one kind that reach a control (a
// mouse move over a list, a button released over a box, the focus coming to
// a field), the way the window's own event procedures receive them. The
// control handles the event as usual afterwards. The filter lives as long as
// the control.
class FiltreEvenement : public QObject {
    Q_OBJECT
public:
    static void Installer(QObject& controle, QEvent::Type type, std::function<void(QEvent&)> action);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    FiltreEvenement(QObject& controle, QEvent::Type type, std::function<void(QEvent&)> action);

    QEvent::Type type_;
    std::function<void(QEvent&)> action_;
};
