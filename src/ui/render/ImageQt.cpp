/*
 * Keeps a drawing in a Format_RGB32 QImage whose rows are addressed through PeintreImageQt: each
 * read or write of row y goes through Rangee(y), so a picture the painter has turned upside down
 * is still read and written in logical row order. Pixels leave as 0x00RRGGBB with the alpha
 * dropped and come back opaque.
 */
#include "ui/render/ImageQt.h"

#include "core/render/PixelCouleur.h"
#include "core/render/PixelRendu.h"
#include "ui/render/BlocGrandeImage.h"

#include <algorithm>
#include <cstring>

namespace {

void VerifierTaille(int64_t largeur, int64_t hauteur)
{
    // Negative sizes, or either side above ImageDessin::TailleMaximale, go to RefuserHorsLimites
    // before any memory is taken.
    if (largeur < 0 || hauteur < 0 || largeur > ImageDessin::TailleMaximale || hauteur > ImageDessin::TailleMaximale)
        RefuserHorsLimites<int16_t>();
}

} // namespace

QImage ImageQt::Nouvelle(int32_t largeur, int32_t hauteur, uint32_t fond)
{
    VerifierTaille(largeur, hauteur);
    QImage image = NouvelleImageRGB32(largeur, hauteur);
    // The background is made opaque, with 0xFF in the top byte of each RGB32 pixel.
    image.fill(QColor::fromRgb(0xFF000000u | PixelDeCouleur(fond)));
    return image;
}

ImageQt::ImageQt(int32_t largeur, int32_t hauteur)
    : Tampon(Nouvelle(largeur, hauteur, BackColor())), PeintreTampon(std::make_unique<PeintreImageQt>(Tampon))
{
}

void ImageQt::Redimensionner(int32_t largeur, int32_t hauteur)
{
    QImage nouvelle = Nouvelle(largeur, hauteur, BackColor());
    // A picture of no width has no rows to copy into.
    const int32_t l = std::min(largeur, Tampon.width()), h = l > 0 ? std::min(hauteur, Tampon.height()) : 0;
    for (int32_t y = 0; y < h; ++y)
        std::memcpy(nouvelle.scanLine(y), Tampon.constScanLine(PeintreTampon->Rangee(y)), static_cast<size_t>(l) * 4);
    Tampon = std::move(nouvelle);
    // TailleChangee follows the swap, once Tampon holds the new picture.
    PeintreTampon->TailleChangee();
}

std::vector<uint32_t> ImageQt::LireLignesPixels() const
{
    std::vector<uint32_t> pixels(static_cast<size_t>(Tampon.width()) * Tampon.height());
    for (int32_t y = 0; y < Tampon.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(Tampon.constScanLine(PeintreTampon->Rangee(y)));
        std::transform(ligne, ligne + Tampon.width(), pixels.begin() + static_cast<ptrdiff_t>(y) * Tampon.width(),
                       [](QRgb p) { return p & 0xFFFFFFu; });
    }
    return pixels;
}

QImage ImageQt::VersQImage(const std::vector<uint32_t>& pixels, int32_t largeur, int32_t hauteur)
{
    // The vector must hold exactly largeur × hauteur pixels, row after row.
    if (largeur < 0 || hauteur < 0 || pixels.size() != static_cast<size_t>(largeur) * static_cast<size_t>(hauteur))
        RefuserHorsLimites<int16_t>();
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    for (int32_t y = 0; y < hauteur; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::transform(pixels.begin() + static_cast<ptrdiff_t>(y) * largeur,
                       pixels.begin() + static_cast<ptrdiff_t>(y + 1) * largeur, ligne,
                       [](uint32_t p) { return 0xFF000000u | p; });
    }
    return image;
}

void ImageQt::EcrireLignesPixels(const std::vector<uint32_t>& pixels)
{
    // The pixels must match the current size, or VersQImage refuses them; each row lands on its
    // logical row through Rangee.
    QImage image = VersQImage(pixels, Tampon.width(), Tampon.height());
    for (int32_t y = 0; y < Tampon.height(); ++y)
        std::memcpy(Tampon.scanLine(PeintreTampon->Rangee(y)), image.constScanLine(y),
                    static_cast<size_t>(Tampon.width()) * 4);
}

void ImageQt::RetournerVerticalement() { PeintreTampon->Retourner(); }

void ImageQt::CommencerRetournee() { PeintreTampon->PrendreVueRetournee(); }

// Redresser runs from a const method because the painter is held by pointer; it straightens the
// rows before anyone reads them.
const QImage& ImageQt::Image() const
{
    // Whoever reads the image sees its rows; the picture shows the same.
    PeintreTampon->Redresser();
    return Tampon;
}

void ImageQt::Refresh()
{
    if (SurRafraichir)
        SurRafraichir();
}

std::unique_ptr<ImageDessin> ImageQt::NouvelleImage(int32_t largeur, int32_t hauteur) const
{
    return std::make_unique<ImageQt>(largeur, hauteur);
}

uint32_t ImageQt::PixelBrut(int32_t x, int32_t y) const
{
    // y is a logical row, and the alpha byte is dropped.
    return reinterpret_cast<const QRgb*>(Tampon.constScanLine(PeintreTampon->Rangee(y)))[x] & 0xFFFFFFu;
}
