/*
 * Tests ImageQt, a picture held in a Qt image, and PageQt, which draws through a QPainter. Pixel
 * rows are read and written as 0x00RRGGBB values, top row first, whatever the device. Blocks or
 * sizes that are refused leave the picture unchanged. A large picture must behave like a small
 * one, and copies taken from it must outlive it. Pictures are placed, stretched and clipped onto
 * pages, onto other pictures and onto themselves.
 */
#include "core/render/PixelCouleur.h"
#include "core/render/ErreurRendu.h"
#include "core/render/ImageEnregistree.h"
#include "ui/render/ImageQt.h"
#include "ui/render/PageQt.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A picture one pixel wide whose row i holds the colour i.
std::vector<uint32_t> Rangees(ImageQt& image, int hauteur)
{
    // The same picture is resized on each call. PSet gives row y the small colour value y, so the
    // row order after the flip can be read back directly.
    image.Redimensionner(1, hauteur);
    for (int y = 0; y < hauteur; ++y)
        image.PSet(0, static_cast<float>(y), static_cast<uint32_t>(y));
    std::vector<uint32_t> colonne;
    // After the flip row y holds hauteur-1-y: height 4 gives 3,2,1,0, and with height 5 the middle
    // row keeps its value.
    image.RetournerVerticalement();
    for (int y = 0; y < hauteur; ++y)
        colonne.push_back(static_cast<uint32_t>(image.Point(0, static_cast<float>(y))));
    return colonne;
}

} // namespace

TEST(ImageQt, PixelRowsAreDeviceIndependentAndRoundTrip)
{
    ImageQt image(3, 2);
    EXPECT_EQ(image.Image().format(), QImage::Format_RGB32);
    EXPECT_EQ(image.Point(0, 0), 0xFFFFFF) << "a new picture is white";
    image.PSet(1, 0, CouleurRGB(0x11, 0x22, 0x33));
    const std::vector<uint32_t> pixels = image.LireLignesPixels();
    ASSERT_EQ(pixels.size(), 6u);
    EXPECT_EQ(pixels[1], 0x112233u) << "rows hold 0x00RRGGBB, top row first";
    EXPECT_EQ(pixels[0], 0xFFFFFFu);

    std::vector<uint32_t> autres = pixels;
    autres[5] = 0x00FF00u;
    // Six values fit the 3 x 2 picture. Index 5 is pixel (2,1), the last of the second row.
    image.EcrireLignesPixels(autres);
    EXPECT_EQ(image.Point(2, 1), CouleurRGB(0, 0xFF, 0));
    EXPECT_EQ(image.LireLignesPixels(), autres);

    // Five values for six pixels are refused with ErreurRendu.
    EXPECT_THROW(image.EcrireLignesPixels(std::vector<uint32_t>(5)), ErreurRendu);
    EXPECT_EQ(image.LireLignesPixels(), autres) << "a refused block changes nothing";
}

TEST(ImageQt, FlipExchangesRowsInPlace)
{
    ImageQt image(1, 1);
    EXPECT_EQ(Rangees(image, 4), (std::vector<uint32_t>{3, 2, 1, 0}));
    EXPECT_EQ(Rangees(image, 5), (std::vector<uint32_t>{4, 3, 2, 1, 0}));
    EXPECT_EQ(Rangees(image, 1), (std::vector<uint32_t>{0}));
    EXPECT_TRUE(Rangees(image, 0).empty());
}

TEST(ImageQt, ResizeKeepsWhatFitsAndRefusesBeyondSixteenBits)
{
    ImageQt image(4, 4);
    image.PSet(1, 1, 0);
    image.BackColor(CouleurRGB(9, 9, 9));
    // Growing from 4 x 4 to 6 x 3 keeps pixels that fit. (3,2) was inside the old picture and
    // stays white, and the new column at (5,0) takes the back colour (9,9,9).
    image.Redimensionner(6, 3);
    EXPECT_EQ(image.ScaleWidth(), 6);
    EXPECT_EQ(image.ScaleHeight(), 3);
    EXPECT_EQ(image.Point(1, 1), 0);
    EXPECT_EQ(image.Point(3, 2), 0xFFFFFF);
    EXPECT_EQ(image.Point(5, 0), CouleurRGB(9, 9, 9));

    // 32768 is one past the largest signed 16-bit value. Negative sizes are refused as well.
    EXPECT_THROW(image.Redimensionner(32768, 10), ErreurRendu);
    EXPECT_THROW(image.Redimensionner(10, -1), ErreurRendu);
    EXPECT_EQ(image.ScaleWidth(), 6) << "a refused size keeps the picture";
    EXPECT_EQ(image.Point(1, 1), 0);

    // A band of no width is allowed: an empty picture that draws nothing.
    image.Redimensionner(0, 7);
    // Drawing calls on a zero-width picture must run without failing.
    image.Line(0, 0, 10, 10);
    image.Circle(0, 0, 5);
    image.Cls();
    EXPECT_EQ(image.ScaleWidth(), 0);
    EXPECT_TRUE(image.LireLignesPixels().empty());
}

// A picture of tens of megabytes lives in memory of its own (see
// NouvelleImageRGB32): it must behave as a small one, and a copy taken for the
// display or the clipboard must outlive it unchanged.
TEST(ImageQt, ALargePictureBehavesAsASmallOneAndItsCopiesOutliveIt)
{
    QImage copie;
    {
        ImageQt image(2049, 1025);
        // Rows are packed with no padding: 2049 pixels of 4 bytes each.
        EXPECT_EQ(image.Image().bytesPerLine(), 2049 * 4);
        EXPECT_EQ(image.Point(2048, 1024), 0xFFFFFF) << "a new large picture is white to its last pixel";
        image.PSet(2048, 1024, CouleurRGB(1, 2, 3));
        // The copy is taken before the fill. The checks after the block show it still holds
        // (1,2,3) and white, and not the later fill.
        copie = image.Image();
        image.BoitePleine(0, 0, 2048, 1024, CouleurRGB(7, 8, 9));
        EXPECT_EQ(image.Point(2048, 1024), CouleurRGB(7, 8, 9));
        // Growing and then shrinking keeps the overlapping top-left corner, so (2,2) still holds
        // the fill colour.
        image.Redimensionner(3000, 2000);
        EXPECT_EQ(image.Point(2048, 1024), CouleurRGB(7, 8, 9)) << "a larger size keeps what fits";
        EXPECT_EQ(image.Point(2999, 1999), 0xFFFFFF);
        image.Redimensionner(3, 3);
        EXPECT_EQ(image.Point(2, 2), CouleurRGB(7, 8, 9));
    }
    // QImage::pixel returns Qt's pixel layout, so the expected value goes through PixelDeCouleur,
    // and the mask drops the alpha byte.
    EXPECT_EQ(copie.pixel(2048, 1024) & 0xFFFFFFu, PixelDeCouleur(CouleurRGB(1, 2, 3)));
    EXPECT_EQ(copie.pixel(0, 0) & 0xFFFFFFu, 0xFFFFFFu);
}

TEST(ImageQt, RefreshTellsTheDisplay)
{
    ImageQt image(2, 2);
    // With no SurRafraichir set, Refresh does nothing. Once it is set, each Refresh calls it once.
    image.Refresh();
    int appels = 0;
    image.SurRafraichir = [&] { ++appels; };
    image.Refresh();
    EXPECT_EQ(appels, 1);
}

TEST(PageQt, PlacesPicturesAndDrawsThroughThePainter)
{
    QImage feuille(50, 40, QImage::Format_RGB32);
    feuille.fill(Qt::white);
    ImageQt bande(4, 3);
    bande.BackColor(CouleurRGB(255, 0, 0));
    bande.Cls();
    bande.PSet(3, 2, 0);
    {
        QPainter peintre(&feuille);
        // The page takes its size, 50 x 40, from the painter's device.
        PageQt page(peintre);
        EXPECT_EQ(page.ScaleWidth(), 50);
        EXPECT_EQ(page.ScaleHeight(), 40);
        page.PaintPicture(bande, 10, 20);
        // Stretched from 4 x 3 to 8 x 6, each source pixel covers 2 x 2. The black pixel (3,2)
        // lands on x 36 to 37 and y 4 to 5.
        page.PaintPicture(bande, 30, 0, 8, 6);
        page.Line(0, 39, 49, 39, CouleurRGB(0, 0, 255));
        page.PSet(0, 0, 0);
    }
    EXPECT_EQ(feuille.pixel(10, 20), qRgb(255, 0, 0));
    EXPECT_EQ(feuille.pixel(13, 22), qRgb(0, 0, 0));
    // (14,22) and (10,23) lie just past the 4 x 3 band placed at (10,20), so they stay white.
    EXPECT_EQ(feuille.pixel(14, 22), qRgb(255, 255, 255));
    EXPECT_EQ(feuille.pixel(10, 23), qRgb(255, 255, 255));
    EXPECT_EQ(feuille.pixel(37, 5), qRgb(0, 0, 0)) << "stretched twice, the black pixel covers 2 x 2";
    EXPECT_EQ(feuille.pixel(36, 4), qRgb(0, 0, 0));
    EXPECT_EQ(feuille.pixel(35, 4), qRgb(255, 0, 0));
    EXPECT_EQ(feuille.pixel(49, 39), qRgb(0, 0, 255));
    EXPECT_EQ(feuille.pixel(0, 0), qRgb(0, 0, 0));
}

TEST(PageQt, OnePictureCopiedIntoAnother)
{
    ImageQt source(2, 2), cible(5, 5);
    source.PSet(1, 1, CouleurRGB(1, 2, 3));
    cible.PaintPicture(source, 3, 3);
    EXPECT_EQ(cible.Point(4, 4), CouleurRGB(1, 2, 3));
    EXPECT_EQ(cible.Point(2, 2), 0xFFFFFF);
    // Placed at (-1,-1), the source's pixel (1,1) lands on (0,0). The rest lies outside and is
    // clipped.
    cible.PaintPicture(source, -1, -1); // clipped
    EXPECT_EQ(cible.Point(0, 0), CouleurRGB(1, 2, 3));
}

TEST(PageQt, PicturesOfAnyKindAndAPictureOntoItself)
{
    // A picture that is not held in a Qt image goes through its pixel rows.
    ImageEnregistree autre(3, 2);
    autre.PSet(2, 1, CouleurRGB(7, 8, 9));
    ImageQt cible(8, 6);
    cible.PaintPicture(autre, 4, 3);
    EXPECT_EQ(cible.Point(6, 4), CouleurRGB(7, 8, 9));
    EXPECT_EQ(cible.Point(5, 4), 0xFFFFFF);
    QImage feuille(8, 6, QImage::Format_RGB32);
    feuille.fill(Qt::black);
    {
        QPainter peintre(&feuille);
        PageQt page(peintre);
        // Stretched from 3 x 2 to 6 x 4 at (1,1), source pixel (2,1) covers x 5 to 6 and y 3 to 4.
        // (7,4) lies outside the placed area and keeps the sheet's black.
        page.PaintPicture(autre, 1, 1, 6, 4);
    }
    EXPECT_EQ(feuille.pixel(5, 3), qRgb(7, 8, 9)) << "stretched twice, the pixel covers 2 x 2";
    EXPECT_EQ(feuille.pixel(6, 4), qRgb(7, 8, 9));
    EXPECT_EQ(feuille.pixel(4, 4), qRgb(255, 255, 255));
    EXPECT_EQ(feuille.pixel(7, 4), qRgb(0, 0, 0));

    // Placed onto itself a row lower, a picture copies what it held before.
    ImageQt colonne(2, 4);
    for (int y = 0; y < 4; ++y)
        colonne.Line(0, static_cast<float>(y), 1, static_cast<float>(y), CouleurRGB(0, 0, y + 1));
    // Row y starts as value y+1. Shifted one row down, the rows become 1,1,2,3, which shows the
    // copy read the old content and not rows already overwritten.
    colonne.PaintPicture(colonne, 0, 1);
    EXPECT_EQ(colonne.LireLignesPixels(), (std::vector<uint32_t>{1, 1, 1, 1, 2, 2, 3, 3}));
}
