/*
 * Turns Qt's modifier flags into TouchesSouris bits: Shift with Ctrl gives Shift | Ctrl, and any
 * other modifier is dropped.
 */
#include "ui/editor/TouchesSourisQt.h"

#include "core/editor/BoutonsSouris.h"

int16_t TouchesSourisQt(Qt::KeyboardModifiers touches)
{
    int16_t bits = 0;
    if (touches & Qt::ShiftModifier)
        bits |= TouchesSouris::Shift;
    if (touches & Qt::ControlModifier)
        bits |= TouchesSouris::Ctrl;
    if (touches & Qt::AltModifier)
        bits |= TouchesSouris::Alt;
    return bits;
}
