#pragma once

#include "core/render/PeintreSurface.h"

#include <QImage>

#include <cstddef>
#include <memory>

class FormesSegments;
class PolicesQt;

// The device of a picture: a QImage in Format_RGB32. Runs of pixels, the
// texts' masks and the wide segments' shapes are written straight into the
// image; pictures (and segments too large for a shape) go through a QPainter
// opened for the one call, so the image is never left with a painter on it.
class PeintreImageQt : public PeintreSurface {
public:
    explicit PeintreImageQt(QImage& image);
    ~PeintreImageQt() override;

    int32_t Largeur() const override { return LargeurImage; }
    int32_t Hauteur() const override { return HauteurImage; }
    // Reads the image's size and row stride again after it was given another
    // size: they are kept, since every run drawn asks for them.
    void TailleChangee();
    std::optional<MemoirePixels> Memoire() override;
    void PeindrePlage(int32_t y, int32_t x1, int32_t x2, uint32_t couleur, bool nonXor) override;
    void PeindreSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t couleur, int32_t largeur,
                        bool pointille, bool nonXor) override;
    DimensionsTexte MesurerTexte(const PoliceLogique& police, std::string_view texte) override;
    void PeindreTexte(int32_t x, int32_t y, const PoliceLogique& police, std::string_view texte, uint32_t couleur,
                      std::optional<uint32_t> fond, bool nonXor) override;
    void PeindreImage(const ImageDessin& image, int32_t x, int32_t y, int32_t largeur, int32_t hauteur) override;

private:
    MemoirePixels Pixels();

    QImage& Image;
    int32_t LargeurImage = 0, HauteurImage = 0;
    ptrdiff_t PasImage = 0; // pixels from one row to the next
    std::unique_ptr<PolicesQt> Polices;
    std::unique_ptr<FormesSegments> Formes;
};
