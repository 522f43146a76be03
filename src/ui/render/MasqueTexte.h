#pragma once

#include "core/render/MemoirePixels.h"
#include "core/render/PeintreSurface.h"

#include <QFont>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class QFontMetricsF;
class QImage;

// The pixels of one text in one font, drawn once on a picture of its own with
// the text's corner at a whole pixel, then kept as rows of bits, eight pixels
// a byte: the cell's background and the glyphs. Placing them on a picture
// gives the same pixels wherever the text lies and however a band's edges cut
// it, which the toolkit's own drawing of a turned text does not (its glyphs
// move by a pixel with the text's place on the device). Each pixel takes what
// filling the cell and then drawing the text on it would leave. A short text
// is some seventy runs of pixels; its rows are written whole instead, eight
// pixels at a time, when it lies wholly on the picture.
class MasqueTexte {
public:
    // Empty when the text's box would exceed PixelsMaximaux. `dimensions` is
    // the text's extent in that font, its cell (TraceurQt::Mesurer).
    static std::optional<MasqueTexte> Dessiner(const QFont& font, const QFontMetricsF& mesure,
                                               const DimensionsTexte& dimensions, int32_t echappement,
                                               std::string_view texte);

    // Asks the processor to bring the rows into its cache: a text is measured
    // a little before it is drawn, and its rows are then on their way.
    void Annoncer() const { __builtin_prefetch(Rangees.data()); }

    // Writes the text, its corner at (x, y), into the picture's memory, the
    // cell's background first when `fond` is given, the pixels off the
    // picture left out.
    void Ecrire(const MemoirePixels& memoire, int64_t x, int64_t y, uint32_t couleur, std::optional<uint32_t> fond,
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

    // Whether any pixel of the text, its corner at (x, y), lies on a picture
    // of that size.
    bool Touche(int64_t x, int64_t y, int32_t largeur, int32_t hauteur) const;
    // Ecrire's work, built twice and chosen by the processor at start: called
    // from its own file only, where clang also sees how to choose.
    void EcrireParHuit(const MemoirePixels& memoire, int64_t x, int64_t y, uint32_t couleur,
                       std::optional<uint32_t> fond, bool nonXor) const;
    void AjouterRangees(const QImage& image, int32_t gauche, int32_t haut);
    // `coupe`: some block of the rows lies off the picture, the few pixels
    // beyond a row's last one included.
    template <bool NonXor>
    [[gnu::always_inline]] inline void EcrireRangees(const MemoirePixels& memoire, int64_t x, int64_t y,
                                                     uint32_t encre, std::optional<uint32_t> fond, bool coupe) const;

    std::vector<uint8_t> Rangees;
    // The box of every pixel the text sets, and that of its rows' blocks
    // (right and bottom excluded), relative to its corner.
    int32_t EncreGauche = 0, EncreDroite = 0, EncreHaut = 0, EncreBas = 0;
    int32_t BlocsDroite = 0;
};
