/*
 * Maps Qt's mouse-button flags to the program's button bits; each of the three buttons is tested
 * separately, so held combinations OR together.
 */
#include "ui/common/BoutonsSourisQt.h"

#include "core/editor/BoutonsSouris.h"

int16_t BoutonsSourisQt(Qt::MouseButtons boutons)
{
    int16_t bits = 0;
    if (boutons & Qt::LeftButton)
        bits |= BoutonsSouris::Gauche;
    if (boutons & Qt::RightButton)
        bits |= BoutonsSouris::Droit;
    if (boutons & Qt::MiddleButton)
        bits |= BoutonsSouris::Milieu;
    return bits;
}
