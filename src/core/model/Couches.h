#pragma once

#include <array>
#include <cstdint>

// Layer indexes of the visible-layer flags, and colour indexes of the
// five-entry colour sets (the same numbers, plus the pads of through-hole
// components, which lie on both copper faces).
inline constexpr int IndexCU1 = 0;
inline constexpr int IndexCU2 = 1;
inline constexpr int IndexSOL = 2;  // bodies and leads
inline constexpr int IndexTXT = 3;  // component reference and value texts
inline constexpr int IndexCU1CU2 = 4;

// Which layers are shown, by layer index.
using JeuLayers = std::array<bool, 4>;

// Colours by colour index, RGB integers (R + 256 G + 65536 B).
using JeuCouleurs = std::array<int32_t, 5>;

constexpr int32_t CouleurRGB(int R, int G, int B)
{
    return R + 256 * G + 65536 * B;
}
