#pragma once

#include <array>
#include <cstdint>

// The fixed palette of every picture that is not an 8-bit image: the 125
// combinations of the levels 0, 64, 128, 192 and 255 for red, green and blue,
// entry 25 b + 5 g + r for the level numbers r, g, b; entries 125 to 255 are
// black. Colours as 0x00RRGGBB.
const std::array<uint32_t, 256>& TablePaletteFixe();

// The palette entry nearest to a 0x??RRGGBB colour. The palette being a grid,
// the nearest colour is the nearest level channel by channel; a channel
// exactly between two levels (32, 96, 160) takes the darker one.
uint8_t IndexPaletteFixe(uint32_t couleur);
