#pragma once

#include "core/common/Arrondi.h"

// A point in real coordinates: a placed board point in mil, or a pixel on a
// drawing target, whole or not as the target says.
struct PointReel {
    double X = 0;
    double Y = 0;

    bool operator==(const PointReel&) const = default;
};

// The midpoint of two whole points, each coordinate's sum halved and rounded
// (halves to even). Sums of whole doubles are exact, so no 16-bit sum can
// overflow on the way.
inline PointReel MilieuArrondi(PointReel a, PointReel b)
{
    return {ArrondiPairReel((a.X + b.X) / 2), ArrondiPairReel((a.Y + b.Y) / 2)};
}
