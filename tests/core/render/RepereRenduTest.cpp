/*
 * RepereImage works in 16-bit picture coordinates and RepereImpr in 32-bit page coordinates; both
 * turn points about the centres set by Init or InitPourEtendue. One table of turns is checked
 * against both types. The other tests check the identity frame at start, the extent swap and
 * rounding at 180, angles shifted without reduction, ErreurRendu for values outside the target
 * range, and the helpers PixelArrondi and MiroirPixel.
 */
#include "core/render/RepereRendu.h"

#include <gtest/gtest.h>

namespace {

struct CasPoint {
    int16_t rotation;
    int x, y;
    int attenduX, attenduY;
};

// Work area 100 x 60 pixels: CentreX 50, CentreY 30; turned 60 x 100 at 90
// and 270, so CentreRX 30, CentreRY 50.
template <typename Repere>
void VerifierTable(Repere& repere)
{
    // At 90, x' = 60 - y and y' = x. At 270, x' = y and y' = 100 - x. At 180, x' = 80 - x and y' =
    // 80 - y. Any other turn only shifts the point by the difference between the centres: (7, 9)
    // goes to (7 - 20, 9 + 20).
    const CasPoint cas[] = {
        {90, 0, 0, 60, 0},    {90, 100, 0, 60, 100}, {90, 0, 30, 30, 0},   {270, 0, 0, 0, 100},
        {270, 100, 60, 60, 0}, {180, 0, 0, 80, 80}, {180, 100, 60, -20, 20}, {0, 7, 9, -13, 29},
        {45, 7, 9, -13, 29},  {-90, 7, 9, -13, 29},
    };
    for (const auto& c : cas) {
        repere.Init(50, 30, 30, 50, c.rotation);
        // The coordinate type follows the frame type, int16_t for pictures and int32_t for pages.
        auto x = static_cast<decltype(repere.CentreX)>(c.x);
        auto y = static_cast<decltype(repere.CentreX)>(c.y);
        repere.TransformerPoint(x, y);
        EXPECT_EQ(x, c.attenduX) << "rotation " << c.rotation << " point " << c.x << "," << c.y;
        EXPECT_EQ(y, c.attenduY) << "rotation " << c.rotation << " point " << c.x << "," << c.y;
    }
}

} // namespace

TEST(RepereRendu, TurnsPointsAboutTheCentresInBothVariants)
{
    RepereImage image;
    VerifierTable(image);
    RepereImpr impr;
    VerifierTable(impr);
}

TEST(RepereRendu, StartsAsTheIdentity)
{
    RepereImage repere;
    int16_t x = 1234, y = -77;
    repere.TransformerPoint(x, y);
    EXPECT_EQ(x, 1234);
    EXPECT_EQ(y, -77);
}

TEST(RepereRendu, InitForAnExtentCentresAndTurnsTheExtent)
{
    RepereImage repere;
    const auto etendue = repere.InitPourEtendue(100, 60, 90);
    EXPECT_EQ(etendue.Largeur, 60);
    EXPECT_EQ(etendue.Hauteur, 100);
    EXPECT_EQ(repere.CentreX, 50);
    EXPECT_EQ(repere.CentreY, 30);
    EXPECT_EQ(repere.CentreRX, 30);
    EXPECT_EQ(repere.CentreRY, 50);

    // At 180 a column x goes to 2 round(W / 2) - x, halves to even.
    const struct { int largeur; int premiere; int derniere; } cas[] = {{5, 4, 0}, {7, 8, 2}, {6, 6, 1}};
    // Width 5 gives round(2.5) = 2, so x goes to 4 - x. Width 7 gives 4, so x goes to 8 - x. Width
    // 6 gives 3, so x goes to 6 - x.
    for (const auto& c : cas) {
        repere.InitPourEtendue(c.largeur, 10, 180);
        int16_t x0 = 0, x1 = static_cast<int16_t>(c.largeur - 1), y = 0;
        repere.TransformerPoint(x0, y);
        repere.TransformerPoint(x1, y);
        EXPECT_EQ(x0, c.premiere) << c.largeur;
        EXPECT_EQ(x1, c.derniere) << c.largeur;
    }

    // A turn that is not a quarter turn leaves the extent as it is.
    const auto droite = repere.InitPourEtendue(100, 60, 45);
    EXPECT_EQ(droite.Largeur, 100);
    EXPECT_EQ(droite.Hauteur, 60);
}

TEST(RepereRendu, AnglesGetTheTurnWithoutReduction)
{
    RepereImpr impr;
    impr.Init(0, 0, 0, 0, 90);
    int16_t angle = 300;
    impr.TransformerAngle(angle);
    // 300 + 90 stays 390 and is not brought back below 360.
    EXPECT_EQ(angle, 390);

    RepereImage image;
    image.Init(0, 0, 0, 0, 45);
    angle = 10;
    image.TransformerAngle(angle);
    EXPECT_EQ(angle, 55);
}

TEST(RepereRendu, RefusesWhatLeavesTheTargetRange)
{
    RepereImage image;
    // A CentreRX of 32000 moves x = 1000 to 33000, which is beyond int16_t.
    image.Init(0, 0, 32000, 0, 0);
    int16_t x = 1000, y = 0;
    try {
        image.TransformerPoint(x, y);
        FAIL() << "a picture x of 33000 must be refused";
    } catch (const ErreurRendu& erreur) {
        EXPECT_EQ(erreur.Cle.cle, "RenduImageHorsLimites");
    }
    EXPECT_EQ(x, 1000) << "a refused point is left as it was";

    image.Init(0, 0, 0, 0, 270);
    x = -32768;
    y = 0;
    // At 270 with zero centres, y' = -x, and 32768 does not fit.
    EXPECT_THROW(image.TransformerPoint(x, y), ErreurRendu) << "-(-32768) does not fit";

    // A width of 40000 and a height of -65537 are both refused as picture extents.
    EXPECT_THROW(image.InitPourEtendue(40000, 100, 0), ErreurRendu);
    EXPECT_THROW(image.InitPourEtendue(100, -1 - 65536, 0), ErreurRendu);

    // The page variant takes the same values in its 32-bit range.
    RepereImpr impr;
    // At 90 the extent becomes 100 × 40000. With centres (20000, 50) and turned centres (50,
    // 20000), the point (40000, 0) goes to (100, 40000).
    const auto etendue = impr.InitPourEtendue(40000, 100, 90);
    EXPECT_EQ(etendue.Hauteur, 40000);
    int32_t px = 40000, py = 0;
    impr.TransformerPoint(px, py);
    EXPECT_EQ(px, 100);
    EXPECT_EQ(py, 40000);
    // 2147483000 + 1000 passes the int32_t maximum.
    impr.Init(0, 0, 2147483000, 0, 0);
    px = 1000;
    try {
        impr.TransformerPoint(px, py);
        FAIL() << "a page x beyond 32 bits must be refused";
    } catch (const ErreurRendu& erreur) {
        EXPECT_EQ(erreur.Cle.cle, "RenduPageHorsLimites");
    }

    int16_t angle = 32760;
    impr.Init(0, 0, 0, 0, 90);
    // 32760 + 90 passes the int16_t maximum.
    EXPECT_THROW(impr.TransformerAngle(angle), ErreurRendu);
}

TEST(PixelRendu, RoundsChecksAndMirrors)
{
    // Halves go to the even neighbour. 32767.5 would round to 32768, and NaN has no pixel, so both
    // throw.
    EXPECT_EQ(PixelArrondi<int16_t>(10.5), 10);
    EXPECT_EQ(PixelArrondi<int16_t>(11.5), 12);
    EXPECT_EQ(PixelArrondi<int16_t>(32767.4), 32767);
    EXPECT_THROW(PixelArrondi<int16_t>(32767.5), ErreurRendu);
    EXPECT_THROW(PixelArrondi<int16_t>(std::nan("")), ErreurRendu);
    EXPECT_EQ(PixelArrondi<int32_t>(40000.0), 40000);

    EXPECT_EQ(MiroirPixel<int16_t>(400, 10), 389);
    EXPECT_EQ(MiroirPixel<int16_t>(-1, 10), 10);
    EXPECT_EQ(MiroirPixel<int16_t>(0, 0), -1);
    EXPECT_EQ(MiroirPixel<int32_t>(100000, 5), 99994);
    EXPECT_THROW(MiroirPixel<int16_t>(40000, 5), ErreurRendu);
}
