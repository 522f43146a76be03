#pragma once

#include <functional>

class QAction;
class QMenu;
class QObject;
class QString;

// The entry of `menu` labelled `libelle`, its shortcut aside.
QAction* EntreeLibellee(const QMenu& menu, const QString& libelle);

// The Paste entry of the menu that a text box makes for itself, known by
// the label Qt gives it in the language of its translations: the one-line
// box makes its menu itself (`contexte` "QLineEdit"), the multi-line boxes
// through their text control ("QWidgetTextControl").
QAction* EntreeColler(const QMenu& menu, const char* contexte);

// Has the entry run `coller` when it is chosen, instead of the paste that
// `auteur`, the box or the part of it that made the entry, connected to it.
// Whatever else listens to the entry still hears it. `coller` goes with
// `auteur`.
void DetournerEntreeColler(QAction& entree, QObject& auteur, std::function<void()> coller);
