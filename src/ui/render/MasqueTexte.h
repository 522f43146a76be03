#pragma once

#include "core/render/PeintreSurface.h"
#include "ui/render/PlagesImage.h"

#include <QFont>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class QFontMetricsF;

// The pixels of one text in one font, drawn once on a picture of its own with
// the text's corner at a whole pixel, then kept as runs: the cell's background
// and the glyphs, each merged into the longest runs of its own. Placing the
// runs on a device gives the same pixels wherever the text lies and however a
// band's edges cut it, which the toolkit's own drawing of a turned text does
// not (its glyphs move by a pixel with the text's place on the device).
// Drawing the background's runs before the glyphs' gives every pixel the same
// writes, in the same order, as drawing the cell and then the text on it.
class MasqueTexte {
public:
    // A run of pixels relative to the text's corner.
    using Plage = PlagePixels;

    // Empty when the text's box would exceed PixelsMaximaux. `dimensions` is
    // the text's extent in that font, its cell (TraceurQt::Mesurer).
    static std::optional<MasqueTexte> Dessiner(const QFont& font, const QFontMetricsF& mesure,
                                               const DimensionsTexte& dimensions, int32_t echappement,
                                               std::string_view texte);

    const std::vector<Plage>& Fond() const { return RunsFond; }
    const std::vector<Plage>& Glyphes() const { return RunsGlyphes; }

private:
    // A text larger than this (a giant text at a high zoom) is drawn straight
    // on the device instead.
    static constexpr int64_t PixelsMaximaux = 4'000'000;

    std::vector<Plage> RunsFond;
    std::vector<Plage> RunsGlyphes;
};
