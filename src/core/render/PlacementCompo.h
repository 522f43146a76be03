#pragma once

#include "core/render/PointReel.h"

#include <cstdint>

// Where a placed component puts the points of its type: centre (mil),
// direction, and whether the type is drawn mirrored (faces 2 and 4). The
// elements of the type (pads, bodies, leads) receive it from the component,
// or the identity for drawings that place nothing (tracks).
struct PlacementCompo {
    int32_t CompoX = 0;
    int32_t CompoY = 0;
    float CompoCos = 1;
    float CompoSin = 0;
    bool CompoRetourne = false;

    // The board point, in mil and unrounded, of the type point (x, y): the
    // mirror negates y before the turn.
    PointReel Placer(double x, double y) const
    {
        const double yp = CompoRetourne ? -y : y;
        return {x * static_cast<double>(CompoCos) + CompoX - yp * static_cast<double>(CompoSin),
                x * static_cast<double>(CompoSin) + CompoY + yp * static_cast<double>(CompoCos)};
    }
};
