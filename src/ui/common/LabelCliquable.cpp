/*
 * Forwards each mouse press to MouseDown when it is set, and always accepts it.
 */
#include "ui/common/LabelCliquable.h"

#include <QMouseEvent>

void LabelCliquable::mousePressEvent(QMouseEvent* evenement)
{
    if (MouseDown)
        MouseDown(evenement->button(), evenement->modifiers());
    evenement->accept();
}
