#pragma once

#include <cstdint>

// A node of a track.
struct Noeud {
    int16_t X = 0;
    int16_t Y = 0;
    bool Selected = false;  // picked for a move
};
