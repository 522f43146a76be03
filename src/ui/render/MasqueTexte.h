#pragma once

#include "core/render/MemoirePixels.h"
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
//
// The same pixels are also kept as rows of bits, eight pixels a byte, for a
// text that lies wholly on a picture held in memory: a short text is some
// seventy runs, and writing each through its own clipped call costs far more
// than rewriting its rows whole, eight pixels at a time, each pixel taking
// what the runs would have left on it.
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

    // Asks the processor to bring the rows into its cache: a text is measured
    // a little before it is drawn, and its rows are then on their way.
    void Annoncer() const { __builtin_prefetch(Rangees.data()); }

    // Whether any pixel of the text, its corner at (x, y), lies on a picture
    // of that size.
    bool Touche(int64_t x, int64_t y, int32_t largeur, int32_t hauteur) const;

    // Writes the text, its corner at (x, y), straight into the picture's
    // memory, as its runs would (the background's first, when `fond` is
    // given): only when every pixel of its rows' blocks, the few beyond its
    // last pixels included, lies on the picture. Returns false, having
    // written nothing, otherwise.
    bool Ecrire(const MemoirePixels& memoire, int64_t x, int64_t y, uint32_t couleur, std::optional<uint32_t> fond,
                bool nonXor) const;

private:
    // A text larger than this (a giant text at a high zoom) is drawn straight
    // on the device instead.
    static constexpr int64_t PixelsMaximaux = 4'000'000;
    static constexpr int32_t PixelsParOctet = 8;

    // One row of the text: its blocks of eight pixels from X on, those of the
    // glyphs alone being blocks PremierGlyphe to FinGlyphes (excluded). In
    // Rangees each row is followed by its blocks, two bytes each, the
    // background's and the glyphs', bit k for the block's pixel k: a text's
    // rows and bits come in one piece of memory, which a redraw of a thousand
    // texts finds far from the processor.
    struct Rangee {
        int32_t Y;
        int32_t X;
        int32_t Blocs;
        int32_t PremierGlyphe;
        int32_t FinGlyphes;
    };

    void AjouterRangees(const QImage& image, int32_t gauche, int32_t haut);
    template <bool NonXor>
    void EcrireRangees(const MemoirePixels& memoire, int64_t x, int64_t y, uint32_t encre,
                       std::optional<uint32_t> fond) const;

    std::vector<Plage> RunsFond;
    std::vector<Plage> RunsGlyphes;
    std::vector<uint8_t> Rangees;
    // The box of every pixel the text sets, and that of its rows' blocks
    // (right and bottom excluded), relative to its corner.
    int32_t EncreGauche = 0, EncreDroite = 0, EncreHaut = 0, EncreBas = 0;
    int32_t BlocsDroite = 0;
};
