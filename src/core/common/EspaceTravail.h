#pragma once

#include "core/common/MesuresEcran.h"
#include "core/common/RectangleTwips.h"

#include <cstdint>

// The custom area brought inside the screen: at least 800 x 600 pixels, at
// most the screen, moved back onto it. On a screen narrower than 800 pixels
// the width ends equal to the screen's.
RectangleTwips BornerEspacePerso(RectangleTwips perso, const MesuresEcran& ecran);

// The effective screen area of a mode: the whole screen (1), the clamped
// custom area (3), the system work area (2 and any other value).
RectangleTwips CalculerEspaceTravail(int16_t modeEspace, const RectangleTwips& perso, const MesuresEcran& ecran);
