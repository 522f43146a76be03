#pragma once

class QWidget;

// A window belongs to the window it was opened from: the window manager keeps
// it above that one and gives that one back the focus when it closes. Qt
// takes the owner from the widget's parent, which for the windows the main
// window shares (the file chooser, messages, the 3D viewer) is the main
// window even where another window opened them; this makes `proprietaire`
// their owner for this showing. No owner, or the window itself, changes
// nothing.
void RattacherFenetre(QWidget& fenetre, const QWidget* proprietaire);

// A modal window, as it is shown: it belongs to the window that has the
// focus now, and it is never left minimised (ModalNonReductible). Every modal
// dialog and message box of the program passes here.
void RattacherModal(QWidget& fenetre);
