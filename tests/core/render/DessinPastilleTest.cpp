/*
 * Checks single-pad drawing in each view: Dess2 for placement images, Dess for the scrolled and
 * scaled editor view, Dess3 and ImprTypon for printed bands, Typon for artworks and Dess3F for the
 * three views. Each call draws onto a Toile, a memory surface set to fill solid in one colour. The
 * tests then read back that colour's bounding box, pixel count or single pixels, with white
 * marking holes and untouched surface. Pads are built from a shape code, a size and a hole size,
 * and are turned by passing a cosine and sine.
 */
#include "core/render/DessinPastille.h"

#include "SurfaceMemoire.h"
#include "core/render/ErreurRendu.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr uint32_t Cuivre = CouleurRGB(0, 0, 255);
constexpr uint32_t Blanc = CouleurRGB(255, 255, 255);
constexpr uint32_t Noir = 0;

// A surface in the state a placing component leaves for its pads.
struct Toile : SurfaceMemoire {
    // Fill and outline are both set to one solid colour, the state a placing component leaves for
    // its pads.
    explicit Toile(int32_t taille = 300, uint32_t couleur = Cuivre) : SurfaceMemoire(taille, taille)
    {
        FillStyle(RemplissagePlein);
        FillColor(couleur);
        ForeColor(couleur);
    }
};

// Converts degrees to radians; the pad functions take the turn as a cosine and sine pair.
float Cos(int angle) { return static_cast<float>(std::cos(angle * 0.0174532925199433)); }
float Sin(int angle) { return static_cast<float>(std::sin(angle * 0.0174532925199433)); }

// Shape code typ, size calibre, hole size calibreT, and offset x, y from the component centre.
Pastille Pad(int16_t typ, int16_t calibre, int16_t x = 0, int16_t y = 0, int16_t calibreT = 26)
{
    return Pastille{.Typ = typ, .Calibre = calibre, .CalibreT = calibreT, .X = x, .Y = y};
}

// A pad of a placement image at scale 1, untransformed.
void Image(Toile& t, const Pastille& p, int16_t x, int16_t y, int angle, bool retourne = false,
           int16_t coef = 1000)
{
    const RepereImage repere;
    // Scale 1, so one mil is one pixel; coef 1000 is the unscaled pad factor, since 2000 doubles
    // it below.
    Dess2(p, t, repere, Cuivre, 1, x, y, Cos(angle), Sin(angle), retourne, coef);
}

SurfaceMemoire::Cadre Carre(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { return {x1, y1, x2, y2}; }

} // namespace

TEST(DessinPastille, SquareOnesStandAsBoxesTurnedOnesAsTriangles)
{
    Toile carre;
    // Size 81 gives a box from 60 to 140 inclusive, 81 pixels on each side.
    Image(carre, Pad(2, 81), 100, 100, 0);
    EXPECT_EQ(carre.CadreDe(Cuivre), Carre(60, 60, 140, 140)) << "half side 40";
    EXPECT_EQ(carre.Compte(Cuivre), 81 * 81) << "a filled box";

    // At 90 degrees the corners share their x: still a box, its long side
    // now along y.
    Toile quart;
    Image(quart, Pad(4, 88), 100, 100, 90);
    EXPECT_EQ(quart.CadreDe(Cuivre), Carre(61, 51, 139, 149));
    EXPECT_EQ(quart.Compte(Cuivre), 79 * 99);

    // At 45 degrees: two triangles, the box's corners left empty.
    Toile tourne;
    Image(tourne, Pad(2, 81), 150, 150, 45);
    const SurfaceMemoire::Cadre c = tourne.CadreDe(Cuivre);
    // The bounding width is about 113, the diagonal; a corner of that box stays white while the
    // centre is copper, and the area stays within 324 pixels of 81 x 81.
    EXPECT_NEAR(c.X2 - c.X1, 113, 1) << "the diagonal of an 80 mil square";
    EXPECT_EQ(tourne.Pixel(c.X1 + 3, c.Y1 + 3), Blanc);
    EXPECT_EQ(tourne.Pixel(150, 150), Cuivre);
    EXPECT_NEAR(static_cast<double>(tourne.Compte(Cuivre)), 81.0 * 81.0, 81 * 4) << "no gap between the triangles";
}

TEST(DessinPastille, MirrorNegatesTheTypeYBeforeTheTurn)
{
    Toile plain, miroir, miroirTourne;
    // Size 11 at y offset 100 lands at y 250 when plain, at y 50 when mirrored because the offset
    // is negated, and at x 250 when mirrored and turned by 90 degrees.
    Image(plain, Pad(0, 11, 0, 100), 150, 150, 0);
    Image(miroir, Pad(0, 11, 0, 100), 150, 150, 0, true);
    Image(miroirTourne, Pad(0, 11, 0, 100), 150, 150, 90, true);
    EXPECT_EQ(plain.CadreDe(Cuivre), Carre(145, 245, 155, 255));
    EXPECT_EQ(miroir.CadreDe(Cuivre), Carre(145, 45, 155, 55)) << "(CompoX, CompoY - 100)";
    EXPECT_EQ(miroirTourne.CadreDe(Cuivre), Carre(245, 145, 255, 155)) << "(0, -100) turned by 90 is (100, 0)";
}

TEST(DessinPastille, DrilledPadsShowAWhiteHoleAndGiveTheColoursBack)
{
    Toile t;
    // Shape 5 with hole 30, turned 30 degrees: the centre is white and 18 pixels below it is
    // copper.
    Image(t, Pad(5, 80, 0, 0, 30), 100, 100, 30);
    EXPECT_EQ(t.Pixel(100, 100), Blanc);
    EXPECT_EQ(t.Pixel(100, 118), Cuivre);
    // Fore and fill colours are copper again after the white hole is drawn.
    EXPECT_EQ(t.ForeColor(), Cuivre);
    EXPECT_EQ(t.FillColor(), Cuivre);
    EXPECT_EQ(t.CadreDe(Blanc), Carre(0, 0, 299, 299));

    Toile double_;
    // Factor 2000 doubles size 80 to 160, giving a box from 20 to 180, and doubles the hole so
    // that 29 pixels below the centre is still white.
    Image(double_, Pad(1, 80, 0, 0, 30), 100, 100, 0, false, 2000);
    EXPECT_EQ(double_.CadreDe(Cuivre), Carre(20, 20, 180, 180)) << "factor 2000 doubles the pad";
    EXPECT_EQ(double_.Pixel(100, 129), Blanc) << "and the hole";
}

TEST(DessinPastille, UnknownShapeCodesDrawAsAPlainRoundPad)
{
    Toile rond, haut, bas;
    // Codes 9 and -1 give the same pixels as code 0, a solid round pad.
    Image(rond, Pad(0, 41), 100, 100, 0);
    Image(haut, Pad(9, 41), 100, 100, 0);
    Image(bas, Pad(-1, 41), 100, 100, 0);
    EXPECT_EQ(haut.Pixels(), rond.Pixels());
    EXPECT_EQ(bas.Pixels(), rond.Pixels());
    EXPECT_EQ(haut.Pixel(100, 100), Cuivre) << "no hole";
}

TEST(DessinPastille, EditorViewScrollsScalesAndSkipsPadsOffTheWindow)
{
    Toile t;
    // The scroll of 100, 200 is subtracted before the 0.5 scale: (300 - 100) x 0.5 = 100 and (400
    // - 200) x 0.5 = 100, and size 40 becomes a 20-pixel box.
    Dess(Pad(2, 40), t, Cuivre, 0.5f, 100, 200, 0, 0, 30000, 30000, 300, 400, 1, 0, false, 1000);
    EXPECT_EQ(t.CadreDe(Cuivre), Carre(90, 90, 110, 110));

    // Margin 45 mil for a size 80 pad: a centre 30 mil left of the window is
    // drawn, one 50 mil left is not.
    auto dessine = [](int16_t x) {
        Toile toile;
        Dess(Pad(0, 80), toile, Cuivre, 0.1f, 900, 900, 1000, 1000, 2000, 2000, x, 1500, 1, 0, false, 1000);
        return toile.Compte(Cuivre) > 0;
    };
    // The window starts at 1000, so a centre at 970 falls within the margin and one at 950 falls
    // outside it.
    EXPECT_TRUE(dessine(970));
    EXPECT_FALSE(dessine(950));
}

TEST(DessinPastille, PrintedBandsTurnThenOffset)
{
    Toile t(400);
    RepereImpr repere;
    repere.Init(50, 30, 30, 50, 90);
    // The centre 0, 0 turns to 60, 0 and shifts by 100, 200 to 160, 200, so size 11 gives a box
    // from 155 to 165.
    Dess3(Pad(0, 11), 100, 200, t, repere, Cuivre, 1, 0, 0, 1, 0, false, 1000);
    EXPECT_EQ(t.CadreDe(Cuivre), Carre(155, 195, 165, 205)) << "(0, 0) turns to (60, 0), then the band offset";
}

TEST(DessinPastille, ArtworkMirrorsEveryYAboutThePictureHeight)
{
    Toile t(400, Noir);
    const RepereImage repere;
    // With height 400, y 10 is drawn at 400 - 1 - 10 = 389, and size 3 gives a box from 388 to
    // 390.
    Typon(Pad(0, 3), t, repere, Noir, false, 1, 0, 1, 400, 50, 10, 1, 0, false, 1000);
    EXPECT_EQ(t.CadreDe(Noir), Carre(49, 388, 51, 390)) << "y 10 is drawn at 389";

    Toile band(400, Noir);
    // The band offset 5, 7 adds to x 50 and to the mirrored y 389, giving a centre at 55, 396.
    ImprTypon(Pad(0, 3), 5, 7, band, RepereImpr{}, Noir, false, 1, 0, 1, 400, 50, 10, 1, 0, false, 1000);
    EXPECT_EQ(band.CadreDe(Noir), Carre(54, 395, 56, 397)) << "DY + Mirroir - 1 - y";
}

TEST(DessinPastille, ArtworkHolesShowUnlessUndrilled)
{
    for (int16_t typ : {1, 3, 5, 7}) {
        Toile perce(300, Noir), nonPerce(300, Noir);
        const RepereImage repere;
        // The two calls differ only in the undrilled flag; shapes 1, 3, 5 and 7 show a white hole
        // only when it is false.
        Typon(Pad(typ, 80, 0, 0, 30), perce, repere, Noir, false, 1, 0, 1, -1, 100, 100, Cos(30), Sin(30), false, 1000);
        Typon(Pad(typ, 80, 0, 0, 30), nonPerce, repere, Noir, true, 1, 0, 1, -1, 100, 100, Cos(30), Sin(30), false, 1000);
        EXPECT_EQ(perce.Pixel(100, 100), Blanc) << "shape " << typ;
        EXPECT_EQ(nonPerce.Pixel(100, 100), Noir) << "shape " << typ;
    }
}

TEST(DessinPastille, PicturePixelsBeyondSixteenBitsAreRefused)
{
    Toile t;
    const RepereImage repere;
    // 30000 x 1.2 = 36000 is beyond the 16-bit pixel range of a picture, so ErreurRendu is thrown,
    // as for the 40000 mirror height; nothing is left drawn.
    EXPECT_THROW(Dess2(Pad(0, 80), t, repere, Cuivre, 1.2f, 30000, 100, 1, 0, false, 1000), ErreurRendu);
    EXPECT_THROW(Typon(Pad(2, 80), t, repere, Cuivre, false, 1, 0, 1, 40000, 100, 100, 1, 0, false, 1000),
                 ErreurRendu)
        << "a mirror height beyond the picture range";
    EXPECT_EQ(t.Compte(Cuivre), 0);
    EXPECT_NO_THROW(Dess3(Pad(0, 80), 0, 0, t, RepereImpr{}, Cuivre, 1.2f, 30000, 100, 1, 0, false, 1000))
        << "a printed band holds 32-bit pixels";
}

TEST(DessinPastille, ThreeViewsDrawBoxesAtTheViewsOrigin)
{
    Toile t;
    // Shape 7 with size 88 and no turn gives the same box as shape 4 turned by 90 degrees above,
    // with a white hole at the centre.
    Dess3F(Pad(7, 88, 0, 0, 20), t, Cuivre, 1, 100, 100);
    EXPECT_EQ(t.CadreDe(Cuivre), Carre(61, 51, 139, 149));
    EXPECT_EQ(t.Pixel(100, 100), Blanc);
}
