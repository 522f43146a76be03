#pragma once

#include "ui/render/ImageQt.h"

#include <cstdint>
#include <vector>

// Fills a picture with something everywhere, so a not-xor ghost that fails
// to restore a pixel cannot hide on a uniform background.
inline void Bariolage(ImageQt& image)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(image.ScaleWidth()) * image.ScaleHeight());
    uint32_t graine = 12345;
    for (auto& p : pixels) {
        graine = graine * 1103515245u + 12345u;
        p = (graine >> 8) & 0xFFFFFFu;
    }
    image.EcrireLignesPixels(pixels);
}
