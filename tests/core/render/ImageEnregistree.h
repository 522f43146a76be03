/*
 * A test picture that backs ImageDessin with a real buffer of width × height 32-bit words, stored
 * row by row from the top and starting white. Runs of pixels sent to the nested painter are
 * written into that buffer. Segments, texts and vertical flips are appended to Traces in the order
 * they are called, and text measurements are counted in Mesures. Peintre() hands out the member
 * Appareil, which holds a reference back to this picture, so every drawing call reaches the same
 * buffer and trace list.
 */
#pragma once

#include "core/render/ImageDessin.h"

#include <cstdint>
#include <string>
#include <vector>

// A picture for the drawing tests: runs of pixels (boxes, dots) land in a real
// buffer, while segments, texts and flips are written down in order, so a
// test sees what the drawing code asked for and in which picture state.
// Text extents are simple and exact: 5 pixels a character across, the cell
// height of the font down (16 for a font of height 0 or below).
class ImageEnregistree : public ImageDessin {
public:
    struct Trace {
        // Sorte says which fields hold data: a segment fills its ends, colour, width, dotted flag
        // and nonXor; a text fills x1, y1, colour, nonXor, text, font and background; a flip fills
        // nothing else.
        enum class Sorte { Segment, Texte, Retournement } sorte;
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0; // a segment's ends; a text's corner in x1, y1
        uint32_t couleur = 0;
        bool nonXor = false;
        int32_t largeur = 1;
        bool pointille = false;
        std::string texte{};
        PoliceLogique police{};
        std::optional<uint32_t> fond{};
    };

    // Appareil only stores the reference to *this, so binding it before the buffer is sized is
    // harmless; the call to Redimensionner then allocates the buffer.
    ImageEnregistree(int32_t largeur, int32_t hauteur) : Appareil(*this) { Redimensionner(largeur, hauteur); }

    std::vector<Trace> Traces;
    // Measurements leave no Trace, so a test reads this count to see how many times texts were
    // measured.
    int Mesures = 0; // texts measured

    // Returns copies of the matching traces, keeping the order in which they were recorded.
    std::vector<Trace> TracesDeSorte(Trace::Sorte sorte) const
    {
        std::vector<Trace> choisies;
        for (const Trace& t : Traces)
            if (t.sorte == sorte)
                choisies.push_back(t);
        return choisies;
    }

    void Redimensionner(int32_t largeur, int32_t hauteur) override
    {
        L = largeur;
        H = hauteur;
        // The product is formed in size_t so a large width × height does not overflow int. Any
        // earlier pixels are discarded and every pixel becomes 0xFFFFFF.
        Pixels.assign(static_cast<size_t>(largeur) * hauteur, 0xFFFFFF);
    }
    std::vector<uint32_t> LireLignesPixels() const override { return Pixels; }
    // The vector replaces the buffer as it is, so a test passes width × height words, top row
    // first.
    void EcrireLignesPixels(const std::vector<uint32_t>& pixels) override { Pixels = pixels; }
    void RetournerVerticalement() override
    {
        // Rows are swapped in pairs from the outside in. With a height of 5 the pairs are (0, 4)
        // and (1, 3), and row 2 stays in place. The flip trace is recorded after the pixels have
        // moved.
        for (int32_t haut = 0, bas = H - 1; haut < bas; ++haut, --bas)
            for (int32_t x = 0; x < L; ++x)
                std::swap(Pixels[Indice(x, haut)], Pixels[Indice(x, bas)]);
        Traces.push_back(Trace{.sorte = Trace::Sorte::Retournement});
    }
    void Refresh() override {}

protected:
    PeintreSurface& Peintre() const override { return Appareil; }
    uint32_t PixelBrut(int32_t x, int32_t y) const override { return Pixels[Indice(x, y)]; }

private:
    size_t Indice(int32_t x, int32_t y) const { return static_cast<size_t>(y) * L + x; }

    class AppareilEnregistreur : public PeintreSurface {
    public:
        explicit AppareilEnregistreur(ImageEnregistree& image) : Image(image) {}
        int32_t Largeur() const override { return Image.L; }
        int32_t Hauteur() const override { return Image.H; }
        // Paints the inclusive run from x1 to x2 on row y. The colour's low byte is red, and it is
        // moved to the top of 0xRRGGBB. For example, 0x0000FF becomes 0xFF0000. Anything above 24
        // bits is dropped.
        void PeindrePlage(int32_t y, int32_t x1, int32_t x2, uint32_t couleur, bool nonXor) override
        {
            const uint32_t pixel = ((couleur & 0xFF) << 16) | (couleur & 0xFF00) | ((couleur >> 16) & 0xFF);
            for (int32_t x = x1; x <= x2; ++x) {
                uint32_t& p = Image.Pixels[Image.Indice(x, y)];
                // The not-xor mode keeps 24 bits. Painting 0xFF0000 over white gives ~0x00FFFF,
                // which is 0xFF0000. Painting it over black gives 0x00FFFF.
                p = nonXor ? (~(pixel ^ p)) & 0xFFFFFF : pixel;
            }
        }
        void PeindreSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t couleur, int32_t largeur,
                            bool pointille, bool nonXor) override
        {
            HorsJournal();
            Image.Traces.push_back(Trace{.sorte = Trace::Sorte::Segment, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2,
                                         .couleur = couleur, .nonXor = nonXor, .largeur = largeur,
                                         .pointille = pointille});
        }
        DimensionsTexte MesurerTexte(const PoliceLogique& police, std::string_view texte) override
        {
            ++Image.Mesures;
            // Widths count bytes, so "abc" in a font of height 0 measures 15 × 16.
            return {static_cast<int32_t>(5 * texte.size()), police.Hauteur > 0 ? police.Hauteur : 16};
        }
        void PeindreTexte(int32_t x, int32_t y, const PoliceLogique& police, std::string_view texte,
                          uint32_t couleur, std::optional<uint32_t> fond, bool nonXor) override
        {
            HorsJournal();
            Image.Traces.push_back(Trace{.sorte = Trace::Sorte::Texte, .x1 = x, .y1 = y, .couleur = couleur,
                                         .nonXor = nonXor, .texte = std::string(texte), .police = police,
                                         .fond = fond});
        }
        // A picture drawn into this one leaves neither pixels nor a trace.
        void PeindreImage(const ImageDessin&, int32_t, int32_t, int32_t, int32_t) override { HorsJournal(); }

    private:
        ImageEnregistree& Image;
    };

    int32_t L = 0, H = 0;
    std::vector<uint32_t> Pixels;
    // Mutable because the const Peintre() returns it as a non-const reference.
    mutable AppareilEnregistreur Appareil;
};
