#pragma once

#include <cstdint>

// A mouse position after clamping and snapping.
struct PointSouris {
    int16_t X = 0;     // board position on the grid, mil
    int16_t Y = 0;
    int32_t RelX = 0;  // the same, from the grid origin (the position label)
    int32_t RelY = 0;
    int32_t GuideX = 0;  // the guide lines' place in the picture, pixels
    int32_t GuideY = 0;
};
