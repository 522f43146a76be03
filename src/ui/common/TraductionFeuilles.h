#pragma once

class Langue;
class QString;
class QWidget;

// Window translation. A window is a top-level widget found by its objectName,
// hidden ones included; its controls are its QWidget and QAction descendants
// found by objectName, control-array elements under the name "Name(i)".
// "Caption" sets a window's title, the text of a label, button or check box,
// the title of a group box or menu, the text of an action; "ToolTipText" sets
// a tooltip. No other property is ever set.

// The open window named `nom`, hidden ones included, or nullptr.
QWidget* FenetreOuverte(const QString& nom);

// Translates the open window named `nom`, when there is one.
void TraduireFeuille(const Langue& langue, const QString& nom);

// Translates every open window.
void TraduireToutesFeuilles(const Langue& langue);

// Puts back the window's built-in texts that an earlier language replaced,
// then applies the captions and tooltips of its section: the control records,
// then the control-array records. A record that cannot be applied (no such
// control or element, or a target without that property) ends the pass of its
// kind for this window; the second pass runs in every case.
void AppliquerLangueFeuille(const Langue& langue, QWidget& fenetre);
