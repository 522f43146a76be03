/*
 * Checks the pad and solid icons drawn onto an in-memory surface. The checks look at the pixels by
 * colour: the bounding box of a colour, a count of pixels in it, or a single pixel. The background
 * is pale yellow, the ink black and pad holes white.
 */
#include "core/model/Couches.h"
#include "core/typeeditor/IconesTypeCompo.h"
#include "core/render/SurfaceMemoire.h"

#include <gtest/gtest.h>

namespace {

// These values are compared directly with the surface's pixels, so they must match the values the
// drawing code writes exactly.
constexpr uint32_t JaunePale = CouleurRGB(255, 255, 192);
constexpr uint32_t Noir = 0;
constexpr uint32_t Blanc = CouleurRGB(255, 255, 255);

// In a 48 x 40 picture S is 25 and the centre (24, 20).
TEST(IconesTypeCompo, PadIconsFollowTheUnitOfTheSmallerSide)
{
    SurfaceMemoire image(48, 40);
    Dess_Pastille(0, image);
    // A disc of radius 12.5 about (24, 20).
    EXPECT_EQ(image.CadreDe(Noir), (SurfaceMemoire::Cadre{12, 8, 36, 32}));
    EXPECT_EQ(image.Compte(Blanc), 0);

    Dess_Pastille(3, image);
    // The square from (11.5, 7.5) to (36.5, 32.5) with a white hole of radius 4.6875.
    const SurfaceMemoire::Cadre carre = image.CadreDe(Noir);
    EXPECT_NEAR(carre.X1, 11.5, 0.5);
    EXPECT_NEAR(carre.X2, 36.5, 0.5);
    EXPECT_NEAR(carre.Y1, 7.5, 0.5);
    EXPECT_NEAR(carre.Y2, 32.5, 0.5);
    // The hole spans 24 ± 4.6875 by 20 ± 4.6875, which covers pixel columns 20 to 28 and rows 16
    // to 24.
    EXPECT_EQ(image.CadreDe(Blanc), (SurfaceMemoire::Cadre{20, 16, 28, 24}));
    // Drawing pad 3 over pad 0 leaves the background in the corner, with no trace of the earlier
    // disc outside the square.
    EXPECT_EQ(image.Pixel(0, 0), JaunePale);
}

TEST(IconesTypeCompo, ACodeOutsideTheFamilyLeavesThePictureBlank)
{
    // Codes outside 0 to 7 draw nothing, but the surface is still all background: all 48 × 40 =
    // 1920 pixels are pale yellow.
    for (int16_t code : {-1, 8, 100}) {
        SurfaceMemoire pastille(48, 40);
        Dess_Pastille(code, pastille);
        EXPECT_EQ(pastille.Compte(JaunePale), 48 * 40) << code;
        SurfaceMemoire solide(48, 40);
        Dess_Solide(code, solide);
        EXPECT_EQ(solide.Compte(JaunePale), 48 * 40) << code;
    }
}

// Solid icon 7 leaves a pen width of 3 on the surface. The pad icon must set it back to 1. It must
// also end up identical, pixel for pixel, to the same pad drawn on a fresh surface, so nothing of
// the solid icon may show through.
TEST(IconesTypeCompo, PadIconsAfterSolidIconsKeepAOnePixelPen)
{
    SurfaceMemoire seule(48, 40);
    Dess_Pastille(5, seule);
    SurfaceMemoire apres(48, 40);
    Dess_Solide(7, apres);
    EXPECT_EQ(apres.DrawWidth(), 3);
    Dess_Pastille(5, apres);
    EXPECT_EQ(apres.DrawWidth(), 1);
    EXPECT_EQ(apres.Pixels(), seule.Pixels());
}

// All eight solid codes must put some ink down and leave the corner as background.
TEST(IconesTypeCompo, EverySolidIconDrawsInsideThePicture)
{
    for (int16_t code = 0; code < 8; ++code) {
        SurfaceMemoire image(48, 40);
        Dess_Solide(code, image);
        EXPECT_GT(image.Compte(Noir), 0) << code;
        EXPECT_EQ(image.Pixel(0, 0), JaunePale) << code;
    }
}

} // namespace
