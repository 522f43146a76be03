#pragma once

#include "core/render/JournalPlages.h"
#include "core/render/ModeleFantome.h"
#include "core/render/SurfaceDessin.h"

#include <cstdint>
#include <memory>
#include <vector>

// A picture: a drawing surface with a persistent back buffer that can be
// resized, read and written pixel by pixel, turned upside down and shown.
// At most 32767 pixels a side, the limit of picture coordinates.
class ImageDessin : public SurfaceDessin {
public:
    static constexpr int32_t TailleMaximale = 32767;

    // New size in pixels. The pixels that still fit stay; new ones take
    // BackColor. A size below 0 or above TailleMaximale raises ErreurRendu and
    // leaves the picture; a size of 0 either way gives an empty picture (0 x 0).
    virtual void Redimensionner(int32_t largeur, int32_t hauteur) = 0;

    // The colour (R + 256 G + 65536 B) of one pixel, -1 outside the picture.
    int64_t Point(float x, float y) const;

    // The back buffer as ScaleWidth x ScaleHeight pixels 0x00RRGGBB, top row
    // first, and back: a block of another size raises ErreurRendu.
    virtual std::vector<uint32_t> LireLignesPixels() const = 0;
    virtual void EcrireLignesPixels(const std::vector<uint32_t>& pixels) = 0;

    // Turns the picture upside down in place: row i and row h - 1 - i exchanged.
    virtual void RetournerVerticalement() = 0;
    // For a picture whose pixels do not change by turning it (about to be
    // drawn over wholly, or all of one colour) that is to be drawn upside down
    // and then turned: one that can turn without moving its pixels takes the
    // turned view now, so that the final turn moves none. Turning the pixels
    // themselves would change nothing that is seen.
    virtual void CommencerRetournee() {}

    // Shows the back buffer wherever the picture is displayed.
    virtual void Refresh() = 0;

    // The runs of the ghost last drawn on this picture, kept so that it can
    // be taken off without being drawn again (see EffacerGroupeFlottant).
    JournalPlages& JournalFantome() { return Fantome; }
    // The ghost noted to be carried by whole pixels (see DessinerGroupeDecale).
    ModeleFantome& Modele() { return ModeleDecale; }
    // A picture of the same kind at that size, for drawings whose pixels no
    // one reads (the ghost's model is noted on it): kept for the next call
    // of the same size. Null where this kind of picture makes none.
    ImageDessin* Brouillon(int32_t largeur, int32_t hauteur);

protected:
    virtual uint32_t PixelBrut(int32_t x, int32_t y) const = 0; // 0x00RRGGBB, inside the picture
    virtual std::unique_ptr<ImageDessin> NouvelleImage(int32_t, int32_t) const { return nullptr; }

private:
    JournalPlages Fantome;
    ModeleFantome ModeleDecale;
    std::unique_ptr<ImageDessin> BrouillonModele;
};
