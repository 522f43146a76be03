#pragma once

#include <QObject>

class QWidget;

// Gives the menu entries of a window the keys of their shortcuts before its
// text boxes, which would keep Ctrl+Z, Ctrl+C, Ctrl+A... for their own
// editing: the system's menus take their keys before any control does. A key
// that no enabled entry takes still reaches the box. The filter lives as long
// as the window.
class PrioriteMenus : public QObject {
    Q_OBJECT
public:
    static void Installer(QWidget& fenetre);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    explicit PrioriteMenus(QWidget& fenetre);

    QWidget& fenetre_;
};
