#pragma once

#include "core/render/PeintreSurface.h"

#include <QImage>

#include <memory>

class PolicesQt;

// The device of a picture: a QImage in Format_RGB32. Runs of pixels and the
// texts' masks are written straight into the image; wide segments and
// pictures go through a QPainter opened for the one call, so the image is
// never left with a painter on it.
class PeintreImageQt : public PeintreSurface {
public:
    explicit PeintreImageQt(QImage& image);
    ~PeintreImageQt() override;

    int32_t Largeur() const override { return Image.width(); }
    int32_t Hauteur() const override { return Image.height(); }
    void PeindrePlage(int32_t y, int32_t x1, int32_t x2, uint32_t couleur, bool nonXor) override;
    void PeindreSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t couleur, int32_t largeur,
                        bool pointille, bool nonXor) override;
    DimensionsTexte MesurerTexte(const PoliceLogique& police, std::string_view texte) override;
    void PeindreTexte(int32_t x, int32_t y, const PoliceLogique& police, std::string_view texte, uint32_t couleur,
                      std::optional<uint32_t> fond, bool nonXor) override;
    void PeindreImage(const ImageDessin& image, int32_t x, int32_t y, int32_t largeur, int32_t hauteur) override;

private:
    QImage& Image;
    std::unique_ptr<PolicesQt> Polices;
};
