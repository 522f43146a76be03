#pragma once

#include "core/common/RectangleTwips.h"

#include <cstdint>

// The part of the screen the program may use.
struct ReglagesEspace {
    // 1 the physical screen, 2 the system work area, 3 the custom area; any
    // other value acts as 2.
    int16_t ModeEspace = 0;
    // The custom area of mode 3, kept in the workspace file whatever the mode.
    RectangleTwips EspacePerso;
    // The effective area, computed once at start-up; every window placement
    // uses it, so a new choice applies from the next start.
    RectangleTwips EspaceTravail;
};
