/*
 * Turns mouse modifier keys into a rotation step and folds a component's angle back toward 0 to
 * 360.
 */
#include "core/editor/RotationSouris.h"

#include "core/editor/BoutonsSouris.h"

int16_t PasRotation(int16_t touches)
{
    int16_t pas = 90;
    if (touches & TouchesSouris::Ctrl)
        pas = 45;
    if (touches & TouchesSouris::Alt)
        pas = 1;
    // Shift and Ctrl together give -45.
    return (touches & TouchesSouris::Shift) ? static_cast<int16_t>(-pas) : pas;
}

int16_t PlierAngleComposant(int32_t angle)
{
    if (angle > 360)
        angle -= 360;
    if (angle < 0)
        angle += 360;
    return static_cast<int16_t>(angle);
}
