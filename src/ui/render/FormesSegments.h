#pragma once

#include "ui/render/PlagesImage.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// The pixels of wide segments as the toolkit's aliased stroke sets them, kept
// by shape (the step from the start pixel to the end pixel, and the width) as
// runs relative to the start pixel. A board draws thousands of segments of a
// few shapes, and stroking each through a painter costs far more than writing
// its runs. The stroke is rasterised at fixed point from coordinates moved by
// whole pixels, so a segment's pixels are its shape's runs wherever it lies;
// made once on a picture of their own, they are also the same wherever a
// band's edge cuts the segment.
class FormesSegments {
public:
    using Plage = PlagePixels;

    // A shape's runs and the box that holds them, relative to the start pixel:
    // a segment whose box lies on the picture has its runs written uncut.
    struct Forme {
        std::vector<Plage> Plages;
        int32_t Gauche = 0, Haut = 0, Droite = -1, Bas = -1;
    };

    // The shape of the segment from (0, 0) to (dx, dy) at that width (above
    // 1), or null for a segment too large to be kept.
    const Forme* Plages(int32_t dx, int32_t dy, int32_t largeur);

private:
    // Segments whose scratch picture would exceed this many pixels (a high
    // zoom) are stroked on the picture itself.
    static constexpr int64_t SurfaceMaximale = int64_t{1} << 18;
    // Beyond this many shapes the table starts afresh.
    static constexpr size_t FormesMaximales = 4096;

    // A shape's key packs its step and width (each within 21 bits, as the
    // shapes kept are small) into one word: every segment drawn looks it up.
    static uint64_t Cle(int32_t dx, int32_t dy, int32_t largeur);
    std::unordered_map<uint64_t, Forme> Formes;
};
