#pragma once

#include "core/editor/PointSouris.h"

#include <cstdint>
#include <string>

struct VueCircuit;

// What the board picture's mouse handlers work out before they hand over to
// the pending one-shot action or to the mode.

// The pointer (x, y), in pixels of the picture, clamped to the drawn board
// (LargeurImage, HauteurImage) and snapped to the grid counted from the grid
// origin. barreX and barreY are the scroll values, the board point at the
// picture's top-left corner. There is no lower clamp: a button held drags
// the pointer beyond the left or top edge; a position so far out that it
// would leave 16 bits is held at the nearest 16-bit value.
PointSouris AimanterSouris(double x, double y, const VueCircuit& vue, int16_t barreX, int16_t barreY);

// The position label: on a move "12 * 3 (0,3 * 0,08 mm)" (mil), on a click
// "0,12 * 0,03 (0,3 x 0,08 mm)" (hundreds of mil, and " x " between the mm).
std::string TexteLabelPosition(const PointSouris& point, bool clic, char separateur);
