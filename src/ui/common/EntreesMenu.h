#pragma once

#include <QString>

class QAction;
class QMenu;

// The entries of a window's menus, named so that translation finds them, with
// their shortcut when one is given.
QAction* Entree(QMenu& menu, const QString& nom, const QString& legende, const char* raccourci = "");
// An entry that bears a check mark.
QAction* Coche(QMenu& menu, const QString& nom, const QString& legende, const char* raccourci = "");
// An entry whose window does not exist in the program yet: disabled.
QAction* EnAttente(QMenu& menu, const QString& nom, const QString& legende, const char* raccourci = "");
