#pragma once

#include "core/render/PeintreSurface.h"

#include <QImage>

#include <cstddef>
#include <memory>
#include <optional>

class FormesSegments;
class PolicesQt;

// The device of a picture: a QImage in Format_RGB32. Runs of pixels, the
// texts' masks and the wide segments' shapes are written straight into the
// image; pictures (and segments too large for a shape) go through a QPainter
// opened for the one call, so the image is never left with a painter on it.
//
// The picture may be turned upside down without a pixel moving: its row y is
// then the image's row h - 1 - y, and the runs are written through that view.
// Whatever reads or paints the QImage itself (a painter, a display, an
// export) first has the rows moved back into place, once.
class PeintreImageQt : public PeintreSurface {
public:
    explicit PeintreImageQt(QImage& image);
    ~PeintreImageQt() override;

    int32_t Largeur() const override { return LargeurImage; }
    int32_t Hauteur() const override { return HauteurImage; }
    // Reads the image's size and row stride again after it was given another
    // size: they are kept, since every run drawn asks for them. The new image
    // is upright.
    void TailleChangee();
    std::optional<MemoirePixels> Memoire() override;
    void PeindrePlage(int32_t y, int32_t x1, int32_t x2, uint32_t couleur, bool nonXor) override;
    void PeindreSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t couleur, int32_t largeur,
                        bool pointille, bool nonXor) override;
    DimensionsTexte MesurerTexte(const PoliceLogique& police, std::string_view texte) override;
    void PeindreTexte(int32_t x, int32_t y, const PoliceLogique& police, std::string_view texte, uint32_t couleur,
                      std::optional<uint32_t> fond, bool nonXor) override;
    void PeindreImage(const ImageDessin& image, int32_t x, int32_t y, int32_t largeur, int32_t hauteur) override;

    // Turns the picture upside down by reading its rows the other way.
    void Retourner() { Orienter(!Retournee); }
    // Takes the turned view whatever the picture shows, for a picture about
    // to be drawn over wholly.
    void PrendreVueRetournee() { Orienter(true); }
    // The image's row that holds the picture's row y.
    int32_t Rangee(int32_t y) const { return Retournee ? HauteurImage - 1 - y : y; }
    // Moves the rows so that the image holds the picture top row first, for
    // a reader of the image, who may also keep a shared copy of it.
    void Redresser();

private:
    MemoirePixels Pixels();
    void Orienter(bool retournee);
    QImage& ImageRedressee();

    QImage& Image;
    int32_t LargeurImage = 0, HauteurImage = 0;
    ptrdiff_t PasImage = 0; // pixels from one row to the next
    bool Retournee = false;
    // The memory view of the last drawing call, kept while the image is
    // neither handed out, resized nor turned: asking the image for its
    // memory on every call costs a detach check, and a redraw makes tens of
    // thousands of calls.
    std::optional<MemoirePixels> Vue;
    std::unique_ptr<PolicesQt> Polices;
    std::unique_ptr<FormesSegments> Formes;
};
