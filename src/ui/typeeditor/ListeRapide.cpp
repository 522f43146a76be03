/*
 * Each override lets QListWidget handle the event first, then calls the editor's handler if one is
 * set.
 */
#include "ui/typeeditor/ListeRapide.h"

void ListeRapide::mousePressEvent(QMouseEvent* evenement)
{
    QListWidget::mousePressEvent(evenement);
    if (MouseDown)
        MouseDown();
}

void ListeRapide::focusOutEvent(QFocusEvent* evenement)
{
    QListWidget::focusOutEvent(evenement);
    if (LostFocus)
        LostFocus();
}
