#pragma once

#include <cstdint>

// One face of a volume: its three points numbered from 1 in the volume.
struct Triangle {
    int16_t pt1 = -1;
    int16_t pt2 = -1;
    int16_t pt3 = 0;
    int16_t style = 0;  // pen style of the face's fill lines and outline

    void Init(int16_t p1, int16_t p2, int16_t p3, int16_t FillStyle)
    {
        pt1 = p1;
        pt2 = p2;
        pt3 = p3;
        style = FillStyle;
    }
};
