#pragma once

#include <cstdint>

// The signed angle step of a right-button (any but the left) rotation, from
// the modifier keys of that click (TouchesSouris bits): 90 degrees, 45 with
// Ctrl, 1 with Alt (Alt wins over Ctrl); negative with Shift.
int16_t PasRotation(int16_t touches);

// A component's angle after a turn, folded once: above 360 it loses 360,
// then below 0 it gains 360. 360 itself stays 360 (the next turn reads it as
// 0). Angles typed below -270 may stay negative after the one fold, as a
// typed negative angle is kept too.
int16_t PlierAngleComposant(int32_t angle);
