/*
 * Checks the exact pixels that ImageQt sets for segments, boxes, circles and single points by
 * comparing sets of coordinates, so drawing order never matters. Each test draws, collects the
 * pixels of one colour with PixelsDe, and compares them with a set built by hand or with
 * Rectangle. Cls between steps resets the image so earlier shapes do not leak into the next check.
 * Pen width, draw style and fill style persist on the image until changed, so later steps depend
 * on earlier settings.
 */
#include "core/render/PixelCouleur.h"
#include "ui/render/ImageQt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

namespace {

// Blanc is counted as the untouched background: the box test expects every pixel outside its
// outline to read this value.
constexpr uint32_t Blanc = 0xFFFFFF;
constexpr uint32_t Noir = 0;
constexpr uint32_t Rouge = CouleurRGB(255, 0, 0);

using Points = std::set<std::pair<int, int>>;

// Scans every pixel within ScaleWidth by ScaleHeight and keeps those exactly equal to couleur; a
// shade differing by one bit is left out.
Points PixelsDe(const ImageQt& image, uint32_t couleur)
{
    Points points;
    for (int y = 0; y < image.ScaleHeight(); ++y)
        for (int x = 0; x < image.ScaleWidth(); ++x)
            if (image.Point(x, y) == couleur)
                points.insert({x, y});
    return points;
}

// Both corners are inclusive, so Rectangle(1, 1, 8, 1) is eight pixels; a reversed range gives an
// empty set.
Points Rectangle(int x1, int y1, int x2, int y2)
{
    Points points;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            points.insert({x, y});
    return points;
}

} // namespace

TEST(SurfacePixels, SegmentsSetBothEndsAndDotsOneInThree)
{
    ImageQt image(20, 6);
    image.Line(1, 1, 8, 1, Noir);
    EXPECT_EQ(PixelsDe(image, Noir), Rectangle(1, 1, 8, 1));

    image.Cls();
    image.Line(8.4f, 2, 1.5f, 2.5f); // rounded to (8, 2) and (2, 2), ForeColor black
    EXPECT_EQ(PixelsDe(image, Noir), Rectangle(2, 2, 8, 2));

    image.Cls();
    image.Line(5, 3, 5, 3, Noir);
    EXPECT_EQ(PixelsDe(image, Noir), Rectangle(5, 3, 5, 3)) << "a segment of zero length is its pixel";

    image.Cls();
    image.DrawStyle(SurfaceDessin::StylePointille);
    image.Line(0, 4, 15, 4, Noir);
    // Dots fall on every third pixel from the start: 0 to 15 gives 0, 3, 6, 9, 12 and 15, both
    // ends included.
    EXPECT_EQ(PixelsDe(image, Noir), (Points{{0, 4}, {3, 4}, {6, 4}, {9, 4}, {12, 4}, {15, 4}}));

    // The dotted style is a one-pixel pen's: a wider pen draws solid.
    image.Cls();
    image.DrawWidth(3);
    image.Line(2, 2, 15, 2, Noir);
    // A dotted line from x = 2 would set 2, 5, 8 and so on, never 6 or 7, so finding both proves
    // the width 3 pen ignored the style.
    EXPECT_TRUE(PixelsDe(image, Noir).count({6, 2}) && PixelsDe(image, Noir).count({7, 2}));
}

TEST(SurfacePixels, OnePixelSegmentsTakeTheNearestPixelTheSameBothWays)
{
    // One pixel per column along the longer extent; across, the pixel nearest
    // the line, an exact half going down (or right), whichever end comes first.
    const struct { int x1, y1, x2, y2; Points pixels; } cas[] = {
        {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {4, 2, 0, 0, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {0, 4, 4, 2, {{0, 4}, {1, 4}, {2, 3}, {3, 3}, {4, 2}}},
        {2, 0, 0, 4, {{2, 0}, {2, 1}, {1, 2}, {1, 3}, {0, 4}}},
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {1, 0, 5, 1, {{1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 1}}},
    };
    // Each case uses a fresh image. For 0,0 to 4,2 the exact y at x = 1 is 0.5, which goes down to
    // 1, and at x = 3 is 1.5, which goes to 2; the reversed case must give the same set.
    for (const auto& c : cas) {
        ImageQt image(8, 6);
        image.Line(static_cast<float>(c.x1), static_cast<float>(c.y1), static_cast<float>(c.x2),
                   static_cast<float>(c.y2), Noir);
        EXPECT_EQ(PixelsDe(image, Noir), c.pixels) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

TEST(SurfacePixels, WideSegmentsHaveRoundEnds)
{
    ImageQt image(40, 20);
    image.DrawWidth(5);
    image.Line(10, 10, 20, 10, Noir);
    const Points noirs = PixelsDe(image, Noir);
    // Five pixels thick across, reaching past each end by about half the width.
    for (int y = 8; y <= 12; ++y)
        EXPECT_TRUE(noirs.count({15, y})) << y;
    EXPECT_FALSE(noirs.count({15, 7}));
    EXPECT_FALSE(noirs.count({15, 13}));
    EXPECT_TRUE(noirs.count({8, 10}));
    EXPECT_TRUE(noirs.count({22, 10}));
    EXPECT_FALSE(noirs.count({6, 10}));
    EXPECT_FALSE(noirs.count({24, 10}));
    // Round: the corners of the square end stay clear.
    EXPECT_FALSE(noirs.count({8, 8}));

    image.Cls();
    image.Line(30, 10, 30, 10, Noir);
    // Counting dx² + dy² ≤ 4 gives 5 pixels in the centre column, 3 in each column at dx = ±1 and
    // 1 at dx = ±2, which makes 13.
    EXPECT_EQ(PixelsDe(image, Noir).size(), 13u) << "a dot of a 5-pixel pen: the pixels within 2 of its centre";
}

TEST(SurfacePixels, PenWidthIsTruncatedWithOneAsTheLeast)
{
    ImageQt image(2, 2);
    const struct { double largeur; int32_t attendue; } cas[] = {
        {22.5, 22}, {1.99, 1}, {1, 1}, {0.7, 1}, {0, 1}, {-3, 1}, {std::nan(""), 1}, {5, 5},
    };
    for (const auto& c : cas) {
        image.DrawWidth(c.largeur);
        EXPECT_EQ(image.DrawWidth(), c.attendue) << c.largeur;
    }
}

TEST(SurfacePixels, BoxesIncludeBothCornersAndFillInsideTheOutline)
{
    ImageQt image(20, 20);
    // The corners are given in reverse order, but the outline still covers 3..12 by 2..9. That is
    // 80 pixels less the 48 inside, so 32 red and 368 white.
    image.Boite(12, 9, 3, 2, Rouge);
    const Points rouges = PixelsDe(image, Rouge);
    Points contour = Rectangle(3, 2, 12, 9);
    for (const auto& p : Rectangle(4, 3, 11, 8))
        contour.erase(p);
    EXPECT_EQ(rouges, contour);
    EXPECT_EQ(PixelsDe(image, Blanc).size(), 400u - contour.size()) << "transparent fill leaves the inside";

    image.Cls();
    image.FillStyle(SurfaceDessin::RemplissagePlein);
    image.FillColor(Noir);
    image.Boite(3, 2, 12, 9, Rouge);
    EXPECT_EQ(PixelsDe(image, Rouge), contour);
    EXPECT_EQ(PixelsDe(image, Noir), Rectangle(4, 3, 11, 8));

    image.Cls();
    image.DrawWidth(3);
    image.BoitePleine(3, 2, 12, 9, Rouge);
    // A width 3 pen spreads one pixel each way, since 3 / 2 truncates to 1, so the box grows from
    // 3..12 by 2..9 to 2..13 by 1..10.
    EXPECT_EQ(PixelsDe(image, Rouge), Rectangle(2, 1, 13, 10)) << "a wide pen's box reaches one pixel out";

    image.Cls();
    image.DrawWidth(1);
    image.FillStyle(SurfaceDessin::RemplissageTransparent);
    image.DrawStyle(SurfaceDessin::StylePointille);
    image.Boite(0, 0, 6, 3, Noir);
    // Clockwise from the top-left corner, one edge pixel in three.
    EXPECT_EQ(PixelsDe(image, Noir), (Points{{0, 0}, {3, 0}, {6, 0}, {6, 3}, {3, 3}, {0, 3}}));
}

TEST(SurfacePixels, AFilledBoxAroundAnotherLeavesExactlyTheInnerBoxsPixels)
{
    struct Cas {
        int largeur;
        float x1, y1, x2, y2; // the inner box
    };
    // The inner boxes include fractional, reversed, part-outside and wholly outside corners. Each
    // must leave the same pixels as a fill followed by a white fill over it.
    const Cas cas[] = {
        {1, 5.4f, 6.6f, 30.5f, 20.5f}, {4, 5, 6, 30, 20},      {3, -10, -4, 50, 8},   // inside, wide pen, across the top
        {1, 28, 3, 60, 45},            {2, 40.5f, 2, 38.5f, 30}, {5, 100, 100, 120, 130}, // across the right, thin, outside
    };
    for (const auto& c : cas) {
        ImageQt attendue(40, 30), obtenue(40, 30);
        for (ImageQt* image : {&attendue, &obtenue})
            image->DrawWidth(c.largeur);
        attendue.BoitePleine(-3, 1, 36, 28, Rouge);
        attendue.BoitePleine(c.x1, c.y1, c.x2, c.y2, Blanc);
        obtenue.BoitePleineAutour(-3, 1, 36, 28, c.x1, c.y1, c.x2, c.y2, Rouge);
        EXPECT_EQ(obtenue.LireLignesPixels(), attendue.LireLignesPixels()) << "pen " << c.largeur << " at " << c.x1;
    }
}

TEST(SurfacePixels, CirclesCoverThePixelsWithinTheRadius)
{
    ImageQt image(40, 40);
    image.FillStyle(SurfaceDessin::RemplissagePlein);
    image.FillColor(Noir);
    image.Circle(20, 20, 3, Rouge);
    const Points rouges = PixelsDe(image, Rouge), noirs = PixelsDe(image, Noir);
    // For radius 3 the columns give 7, 5, 5 and 1 pixels on each side of the centre: 7 + 2×5 + 2×5
    // + 2 = 29.
    EXPECT_EQ(rouges.size() + noirs.size(), 29u) << "the pixels with dx^2 + dy^2 <= 9";
    EXPECT_TRUE(rouges.count({23, 20}) && rouges.count({17, 20}) && rouges.count({20, 17}) && rouges.count({20, 23}));
    EXPECT_TRUE(noirs.count({20, 20}) && noirs.count({22, 20}));
    EXPECT_FALSE(rouges.count({22, 20}));

    image.Cls();
    image.FillStyle(SurfaceDessin::RemplissageTransparent);
    image.Circle(20, 20, 0, Noir);
    EXPECT_EQ(PixelsDe(image, Noir), (Points{{20, 20}}));
    image.Cls();
    image.Circle(20, 20, -2, Noir);
    EXPECT_TRUE(PixelsDe(image, Noir).empty());

    // Radius is the longer semi-axis whatever the aspect.
    image.Cls();
    // At aspect 0.5 the horizontal semi-axis keeps 10 (x 10..30) and the vertical one halves to 5
    // (y 15..25). At aspect 2 the two swap.
    image.Circle(20, 20, 10, Noir, 0.5f);
    Points noir = PixelsDe(image, Noir);
    EXPECT_TRUE(noir.count({10, 20}) && noir.count({30, 20}) && noir.count({20, 15}) && noir.count({20, 25}));
    EXPECT_FALSE(noir.count({9, 20}) || noir.count({20, 14}));
    image.Cls();
    image.Circle(20, 20, 10, Noir, 2);
    noir = PixelsDe(image, Noir);
    EXPECT_TRUE(noir.count({15, 20}) && noir.count({25, 20}) && noir.count({20, 10}) && noir.count({20, 30}));
    EXPECT_FALSE(noir.count({14, 20}) || noir.count({20, 9}));
}

TEST(SurfacePixels, PixelsClsAndFarCoordinates)
{
    ImageQt image(10, 10);
    image.BackColor(CouleurRGB(1, 2, 3));
    image.CurrentX(4);
    image.Cls();
    EXPECT_EQ(PixelsDe(image, CouleurRGB(1, 2, 3)).size(), 100u);
    EXPECT_EQ(image.CurrentX(), 0);

    // Both coordinates round half to even, so 2.5 gives 2 and 3.5 gives 4.
    image.PSet(2.5f, 3.5f, Rouge); // halves to even: (2, 4)
    EXPECT_EQ(PixelsDe(image, Rouge), (Points{{2, 4}}));
    // Point returns -1 for any coordinate off the 10 × 10 image, and PSet there changes nothing.
    EXPECT_EQ(image.Point(-1, 0), -1);
    EXPECT_EQ(image.Point(10, 0), -1);
    image.PSet(-1, 5, Rouge);
    image.PSet(1e30f, 5, Rouge);
    EXPECT_EQ(PixelsDe(image, Rouge).size(), 1u);

    // A line across a billion pixels is cut to the image, leaving only columns 0..9 of row 6.
    image.Line(-1e9f, 6, 1e9f, 6, Noir);
    EXPECT_EQ(PixelsDe(image, Noir), Rectangle(0, 6, 9, 6));
    image.Line(-1e9f, -1e9f, -2e9f, 5, Noir);
    image.Boite(-1e9f, -1e9f, 1e9f, 1e9f, Noir);
    image.Circle(5, 5, 1e20f, Noir);
    image.Circle(5, 5, std::nanf(""), Noir);
    EXPECT_EQ(PixelsDe(image, Noir), Rectangle(0, 6, 9, 6)) << "shapes wholly outside draw nothing";
}
