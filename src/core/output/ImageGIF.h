#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// A picture as the GIF writer reads it: rows of 32-bit pixels (0xAARRGGBB
// words, alpha ignored) or of 8-bit indices into Table, top row first, each
// row OctetsParLigne bytes after the previous one. Pixels is null for a
// picture that holds no bitmap.
struct ImageGIF {
    int32_t Largeur = 0;
    int32_t Hauteur = 0;
    int16_t BitsParPixel = 32;  // 32 or 8
    const uint8_t* Pixels = nullptr;
    ptrdiff_t OctetsParLigne = 0;
    // Colours of the 8-bit indices as 0x00RRGGBB, entries beyond the picture's
    // own table black.
    std::array<uint32_t, 256> Table{};
};
