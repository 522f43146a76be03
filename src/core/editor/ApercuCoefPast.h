#pragma once

#include "core/editor/CercleApercu.h"

#include <array>
#include <cstdint>

// The preview of a pad-size coefficient: the default pad (80 mil across, a
// 26 mil hole) at that coefficient above the same pad at 100 %, at the board's
// zoom-1 scale; a coefficient below 100 % is drawn three times larger, the
// lower pad moved up to make room. Four filled circles, drawn in this order:
// the two pads in black, then their two holes in white.
std::array<CercleApercu, 4> CerclesApercuCoef(int16_t coef, float echelleBase, double largeur, double hauteur);
