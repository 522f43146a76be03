#pragma once

#include <QObject>

class QWidget;

// A modal window waits for its answer while the program's other windows
// refuse input. Some window managers give it a minimise button whatever it
// asks for (openbox does) and, minimising it, hide the window that owns it
// too: the program seems gone while it waits. A window kept by `Garder`,
// minimised while it is modal, is shown again at once, normal, with the
// windows that own it, and made active. A window that is not modal keeps
// its minimise.
class ModalNonReductible : public QObject {
    Q_OBJECT
public:
    // Keeps `fenetre` from staying minimised while it is modal, from now on;
    // again on the same window changes nothing.
    static void Garder(QWidget& fenetre);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    explicit ModalNonReductible(QWidget& fenetre);

    void Retablir();

    QWidget& fenetre_;
    bool prevu_ = false;
};
