#pragma once

#include "core/render/JournalPlages.h"
#include "core/render/MemoirePixels.h"
#include "core/render/PoliceLogique.h"

#include <cstdint>
#include <optional>
#include <string_view>

class ImageDessin;

// Width and height of a text in pixels, unrotated (the extent along and
// across its own line, whatever the font's escapement).
struct DimensionsTexte {
    int32_t Largeur = 0;
    int32_t Hauteur = 0;
};

// The device under a drawing surface: the few operations a toolkit must give
// (a picture's back buffer, a printed page). SurfaceDessin decides which
// pixels a shape sets and hands the device only runs of pixels inside it,
// segments and texts. `nonXor` asks for pixel = not (colour xor pixel) instead
// of pixel = colour. Colours are R + 256 G + 65536 B.
class PeintreSurface {
public:
    virtual ~PeintreSurface() = default;

    // While set, the runs written through the run pens (PinceauPlages,
    // PinceauInterieur) are noted in it; a device that draws a shape another
    // way (a painter, a text's mask) marks it incomplete.
    JournalPlages* Journal = nullptr;

    virtual int32_t Largeur() const = 0;
    virtual int32_t Hauteur() const = 0;

    // The device's pixel memory, when it is a picture held in memory (a
    // printed page has none): valid until the next call into the device or
    // its picture, and never to be kept beyond the drawing call that asked.
    virtual std::optional<MemoirePixels> Memoire() { return std::nullopt; }

    // Pixels x1 to x2 (both included, x1 <= x2) of row y, all inside the device.
    virtual void PeindrePlage(int32_t y, int32_t x1, int32_t x2, uint32_t couleur, bool nonXor) = 0;

    // A segment between two different pixels. Width 1: every pixel on the
    // line's path, both ends included, dotted (one pixel on, two off, from
    // the start) when asked; PeindreSegmentFin sets them. Wider: a solid
    // stroke of that width with round ends, each pixel set once. The device
    // clips.
    virtual void PeindreSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t couleur, int32_t largeur,
                                bool pointille, bool nonXor) = 0;

    // The height is that of the font's character cell, whatever the text.
    virtual DimensionsTexte MesurerTexte(const PoliceLogique& police, std::string_view texte) = 0;

    // A text (UTF-8) whose character cell has its top-left corner at (x, y),
    // turned about that corner by the font's escapement; with `fond` the cell
    // is first filled in that colour. The device clips.
    virtual void PeindreTexte(int32_t x, int32_t y, const PoliceLogique& police, std::string_view texte,
                              uint32_t couleur, std::optional<uint32_t> fond, bool nonXor) = 0;

    // A finished picture (not empty) placed with its top-left corner at
    // (x, y) and stretched to largeur x hauteur pixels, by copy. The device
    // clips.
    virtual void PeindreImage(const ImageDessin& image, int32_t x, int32_t y, int32_t largeur, int32_t hauteur) = 0;

protected:
    // For a shape drawn other than through runs: a journal being kept no
    // longer holds the whole drawing.
    void HorsJournal()
    {
        if (Journal)
            Journal->Complet = false;
    }

    // The one-pixel segment as runs of PeindrePlage, whatever the device:
    // a toolkit's own line drawing moves a pixel where a clip edge cuts the
    // line, so that a drawing printed in bands would not match the whole.
    void PeindreSegmentFin(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t couleur, bool pointille,
                           bool nonXor);
};
