#pragma once

#include "core/model/Couches.h"

#include <cstdint>

// Colours as the drawing code passes them: R + 256 G + 65536 B (CouleurRGB).
// Anything above the low 24 bits is ignored by the drawing surface.
constexpr uint32_t RougeDe(uint32_t couleur) { return couleur & 0xFFu; }
constexpr uint32_t VertDe(uint32_t couleur) { return (couleur >> 8) & 0xFFu; }
constexpr uint32_t BleuDe(uint32_t couleur) { return (couleur >> 16) & 0xFFu; }

// The pixels of a picture's rows (LireLignesPixels, EcrireLignesPixels) are in
// the other order, 0x00RRGGBB, as a 32-bit device-independent bitmap holds them.
// Reversing the bytes is that exchange of red and blue: two instructions
// for every run a board draws.
constexpr uint32_t PixelDeCouleur(uint32_t couleur) { return __builtin_bswap32(couleur) >> 8; }
constexpr uint32_t CouleurDePixel(uint32_t pixel)
{
    return static_cast<uint32_t>(CouleurRGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF));
}
