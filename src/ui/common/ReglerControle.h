#pragma once

#include <QStringList>

#include <functional>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QListWidget;

// The windows' handlers follow one rule: a control's handler runs whenever
// its value changes, whether the user changed it or code set it, so that a
// window filled from code draws and enables exactly as after the user's own
// changes. A handler does not run when the value stays as it was, nor while a
// list is being filled. Guard flags that switch a handler off stay in the
// windows' handlers.

// Text box: its Change handler, at every change of the text.
void RelierControle(QLineEdit& boite, std::function<void()> gestionnaire);
// Check box: its Click handler, at every change of the tick. Option button:
// its Click handler, when it becomes the chosen option of its group.
void RelierControle(QAbstractButton& bouton, std::function<void()> gestionnaire);
// Drop-down list and list box: their Click handler, when the selected entry
// changes.
void RelierControle(QComboBox& liste, std::function<void()> gestionnaire);
void RelierControle(QListWidget& liste, std::function<void()> gestionnaire);

// Values set from code, each running the control's handler as the user's
// change would. A list's index -1 selects nothing.
void ReglerControle(QLineEdit& boite, const QString& texte);
void ReglerControle(QAbstractButton& bouton, bool coche);
void ReglerControle(QComboBox& liste, int index);
void ReglerControle(QListWidget& liste, int index);

// Empties a list and adds the entries, without running its handler and
// leaving no entry selected (a drop-down list of Qt would otherwise select
// its first entry by itself).
void RemplirControle(QComboBox& liste, const QStringList& entrees);
void RemplirControle(QListWidget& liste, const QStringList& entrees);
