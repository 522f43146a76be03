#pragma once

#include "core/render/ImageDessin.h"
#include "ui/render/PeintreImageQt.h"

#include <QImage>

#include <functional>
#include <memory>

// A picture drawn in memory: the back buffer is a QImage in Format_RGB32,
// white at first. A widget shows it by reading Image() in its paintEvent and
// asks to be told of Refresh through SurRafraichir. Turning the picture upside
// down moves no pixel (see PeintreImageQt): Image() gives the rows in place.
class ImageQt : public ImageDessin {
public:
    ImageQt(int32_t largeur, int32_t hauteur);
    ImageQt(const ImageQt&) = delete;
    ImageQt& operator=(const ImageQt&) = delete;

    const QImage& Image() const;
    std::function<void()> SurRafraichir;

    void Redimensionner(int32_t largeur, int32_t hauteur) override;
    std::vector<uint32_t> LireLignesPixels() const override;
    void EcrireLignesPixels(const std::vector<uint32_t>& pixels) override;
    void RetournerVerticalement() override;
    void CommencerRetournee() override;
    void Refresh() override;

    // Rows of 0x00RRGGBB pixels as an image of the same size.
    static QImage VersQImage(const std::vector<uint32_t>& pixels, int32_t largeur, int32_t hauteur);

protected:
    PeintreSurface& Peintre() const override { return *PeintreTampon; }
    uint32_t PixelBrut(int32_t x, int32_t y) const override;
    std::unique_ptr<ImageDessin> NouvelleImage(int32_t largeur, int32_t hauteur) const override;

private:
    static QImage Nouvelle(int32_t largeur, int32_t hauteur, uint32_t fond);

    QImage Tampon;
    std::unique_ptr<PeintreImageQt> PeintreTampon;
};
