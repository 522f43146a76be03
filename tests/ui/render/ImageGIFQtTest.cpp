/*
 * Writes pictures of several sizes and palette sizes as GIF files through GIF::SaveGIF, then reads
 * each file back with Qt's own GIF reader and compares every pixel. Indexed pictures must come
 * back with exactly their colours. True-colour pictures must come back as the fixed palette's
 * entry that IndexPaletteFixe picks for each source colour.
 */
#include "core/output/GIF.h"
#include "core/output/PaletteGIF.h"
#include "support/DossierTemporaire.h"
#include "ui/render/ImageGIFQt.h"

#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <random>

namespace {

QImage Relire(const std::filesystem::path& fichier)
{
    QImageReader lecteur(QString::fromStdString(fichier.string()), "gif");
    // Converting to RGB32 lets pixel() return plain colours that compare with the source, whatever
    // format the reader produces.
    return lecteur.read().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Pictures of many sizes and palettes, read back by Qt's own GIF reader.
TEST(ImageGIFQt, QtReadsBackTheSameColours)
{
    DossierTemporaire dossier;
    // A fixed seed gives the same palettes and runs each time, so a failing case can be repeated.
    std::mt19937 alea(42);
    struct Cas {
        int largeur, hauteur, couleurs;
        bool huitBits;
    };
    for (const Cas& c : {Cas{1, 1, 1, true}, Cas{1, 37, 5, false}, Cas{513, 3, 256, true}, Cas{300, 200, 2, false},
                         Cas{1000, 31, 125, false}, Cas{77, 500, 40, true}, Cas{2048, 9, 9, false}}) {
        SCOPED_TRACE(::testing::Message() << c.largeur << "x" << c.hauteur << " " << c.couleurs);
        QList<QRgb> palette;
        for (int i = 0; i < c.couleurs; ++i)
            palette.push_back(0xFF000000u | alea());
        QImage image(c.largeur, c.hauteur, c.huitBits ? QImage::Format_Indexed8 : QImage::Format_RGB32);
        if (c.huitBits)
            image.setColorTable(palette);
        // Runs of random length make the code table work.
        for (int y = 0; y < c.hauteur; ++y)
            for (int x = 0, reste = 0, i = 0; x < c.largeur; ++x, --reste) {
                if (reste <= 0) {
                    i = static_cast<int>(alea() % static_cast<unsigned>(c.couleurs));
                    // reste drops by one after each pixel and a new colour is drawn once it is 0
                    // or less, so values 0 to 5 give runs of 1, 1, 2, 3, 4 and 5 pixels. x, reste
                    // and i restart on each row.
                    reste = static_cast<int>(alea() % 6);
                }
                if (c.huitBits)
                    image.setPixel(x, y, static_cast<uint>(i));
                else
                    image.setPixel(x, y, palette[i]);
            }
        const auto fichier = dossier.Chemin() / "image.gif";
        GIF gif;
        ASSERT_EQ(gif.SaveGIF(ImageGIFDe(image), fichier), IssueGIF::Enregistre);
        const QImage relue = Relire(fichier);
        ASSERT_EQ(relue.size(), image.size());
        for (int y = 0; y < c.hauteur; ++y)
            for (int x = 0; x < c.largeur; ++x) {
                const QRgb source = image.pixel(x, y) & 0xFFFFFF;
                // A true-colour source can only come back as fixed-palette colours, so the
                // expected value goes through the same mapping.
                const QRgb attendu = c.huitBits ? source : TablePaletteFixe()[IndexPaletteFixe(source)];
                ASSERT_EQ(relue.pixel(x, y) & 0xFFFFFF, attendu) << x << "," << y;
            }
    }
}
