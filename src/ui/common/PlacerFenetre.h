#pragma once

#include "core/common/MesuresEcran.h"
#include "core/common/RectangleTwips.h"

#include <cstdint>

class QScreen;
class QWidget;

// What the screen reports, in twips; the primary screen when none is given.
// A missing screen gives zero sizes.
MesuresEcran LireMesuresEcran(const QScreen* ecran = nullptr);

// Places a window inside the effective screen area (core/common/
// PlacementFenetre.h gives the rules). A window whose minimum and maximum
// sizes are equal is a fixed one; positions and sizes are those of its frame.
// A window whose frame is not known yet (not shown, or not yet framed by the
// window manager) is placed again once it is, so that its first showing
// lands where every later one does; so is a window resized while it is not
// shown in its frame, such as a dialog re-laid-out for another language.
// A placement that cannot be made (no sensible size) leaves the window where
// it is: placing a window never ends the program.
void PlacerFenetre(QWidget& fenetre, int16_t mode, double w, double h, const RectangleTwips& espaceTravail);
