#pragma once

#include <cstdint>

// Colours as the drawing code passes them: R + 256 G + 65536 B. Anything above
// the low 24 bits is ignored by the drawing surface.
constexpr uint32_t CouleurRGB(uint32_t r, uint32_t g, uint32_t b)
{
    return (r & 0xFFu) | ((g & 0xFFu) << 8) | ((b & 0xFFu) << 16);
}
constexpr uint32_t RougeDe(uint32_t couleur) { return couleur & 0xFFu; }
constexpr uint32_t VertDe(uint32_t couleur) { return (couleur >> 8) & 0xFFu; }
constexpr uint32_t BleuDe(uint32_t couleur) { return (couleur >> 16) & 0xFFu; }

// The pixels of a picture's rows (LireLignesPixels, EcrireLignesPixels) are in
// the other order, 0x00RRGGBB, as a 32-bit device-independent bitmap holds them.
constexpr uint32_t PixelDeCouleur(uint32_t couleur)
{
    return (RougeDe(couleur) << 16) | (VertDe(couleur) << 8) | BleuDe(couleur);
}
constexpr uint32_t CouleurDePixel(uint32_t pixel)
{
    return CouleurRGB((pixel >> 16) & 0xFFu, (pixel >> 8) & 0xFFu, pixel & 0xFFu);
}
