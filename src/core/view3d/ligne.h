#pragma once

#include <cstdint>

// One edge of a volume: its two points numbered from 1 in the volume.
struct ligne {
    int16_t pt1 = -1;
    int16_t pt2 = -1;
    int16_t style = 0;  // pen style of the edge

    void Init(int16_t p1, int16_t p2, int16_t DrawStyle)
    {
        pt1 = p1;
        pt2 = p2;
        style = DrawStyle;
    }
};
