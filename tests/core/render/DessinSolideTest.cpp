#include "core/render/DessinSolide.h"

#include "SurfaceMemoire.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr uint32_t Sol = CouleurRGB(255, 0, 0);
using Cadre = SurfaceMemoire::Cadre;

Solide Corps(int16_t typ, int16_t tx, int16_t ty, int16_t tz = 0, int16_t x = 0, int16_t y = 0, int16_t angle = 0)
{
    return Solide{.Typ = typ, .TX = tx, .TY = ty, .TZ = tz, .X = x, .Y = y, .angle = angle};
}

// On a 300-pixel image at scale 1, centred on (150, 150), turned by `angle`.
SurfaceMemoire Image(const Solide& s, int angle = 0, bool retourne = false)
{
    SurfaceMemoire t(300, 300);
    const float c = static_cast<float>(std::cos(angle * 0.0174532925199433));
    const float si = static_cast<float>(std::sin(angle * 0.0174532925199433));
    Dess2(s, t, RepereImage{}, Sol, 1, 150, 150, c, si, retourne);
    return t;
}

} // namespace

TEST(DessinSolide, UnknownKindsDrawNothingAndKeepTheEditorPen)
{
    for (int16_t typ : {-1, 8, 100}) {
        SurfaceMemoire t(100, 100);
        t.DrawStyle(SurfaceDessin::StylePointille);
        Dess(Corps(typ, 50, 50), t, 2, Sol, 1, 0, 0, 0, 0, 100, 100, 50, 50, 1, 0, false);
        EXPECT_EQ(t.Compte(Sol), 0) << typ;
        EXPECT_EQ(t.DrawStyle(), SurfaceDessin::StylePointille) << typ;
    }
}

TEST(DessinSolide, EditorViewPlacesMirrorsAndDotsTheFarSide)
{
    // A 100 x 40 box on a component at (1000, 2000), face 1: corners at
    // (950, 1980) to (1050, 2020), at 0.1 pixel per mil.
    SurfaceMemoire t(300, 300);
    Dess(Corps(0, 100, 40), t, 2, Sol, 0.1f, 0, 0, 0, 0, 0, 0, 1000, 2000, 1, 0, false);
    EXPECT_EQ(t.CadreDe(Sol), (Cadre{95, 198, 105, 202}));
    EXPECT_EQ(t.DrawStyle(), SurfaceDessin::StylePlein);

    // Face 2: a body at Y 100 lies around (1000, 1900), dotted.
    SurfaceMemoire miroir(300, 300);
    Dess(Corps(0, 100, 40, 0, 0, 100), miroir, 2, Sol, 0.1f, 0, 0, 0, 0, 0, 0, 1000, 2000, 1, 0, true);
    EXPECT_EQ(miroir.CadreDe(Sol), (Cadre{95, 188, 105, 192}));
    EXPECT_EQ(miroir.DrawStyle(), SurfaceDessin::StylePointille);

    // Scrolled away: still drawn, the window bounds change nothing.
    SurfaceMemoire loin(300, 300);
    Dess(Corps(2, 100, 0), loin, 2, Sol, 1, 900, 1900, 0, 0, 10, 10, 1000, 2000, 1, 0, false);
    EXPECT_EQ(loin.CadreDe(Sol), (Cadre{50, 50, 150, 150}));
}

TEST(DessinSolide, OddSizesHalveToTheEvenNeighbour)
{
    EXPECT_EQ(Image(Corps(0, 5, 6)).CadreDe(Sol), (Cadre{148, 147, 152, 153})) << "TX 5: 4 mil long";
    EXPECT_EQ(Image(Corps(1, 7, 6)).CadreDe(Sol), (Cadre{146, 147, 154, 153})) << "TX 7: 8 mil long";
    EXPECT_EQ(Image(Corps(2, 5, 0)).CadreDe(Sol), (Cadre{148, 148, 152, 152})) << "radius 2";
}

TEST(DessinSolide, KindsTurnWithTheirAngleOrNot)
{
    // A positive angle turns the local x axis towards the local y axis.
    SurfaceMemoire segment = Image(Corps(5, 100, 20, 0, 0, 0, 90));
    EXPECT_EQ(segment.CadreDe(Sol), (Cadre{140, 100, 160, 200}));
    EXPECT_EQ(segment.Pixel(140, 200), Sol) << "P4 (50, 10) turned to (-10, 50)";
    EXPECT_EQ(segment.Pixel(160, 100), Sol);

    SurfaceMemoire croix = Image(Corps(6, 100, 40));
    EXPECT_EQ(croix.CadreDe(Sol), (Cadre{100, 130, 200, 170}));
    EXPECT_EQ(croix.Compte(Sol), 101 + 41 - 1);

    for (int16_t typ : {2, 4, 7})
        EXPECT_EQ(Image(Corps(typ, 60, 60, 10, 5, 5, 0)).Pixels(), Image(Corps(typ, 60, 60, 10, 5, 5, 37)).Pixels())
            << "kind " << typ;
    EXPECT_EQ(Image(Corps(0, 100, 40, 0, 0, 0, 90)).CadreDe(Sol), (Cadre{130, 100, 170, 200}));
    // The body turns about its own centre, then the component turns it.
    EXPECT_EQ(Image(Corps(0, 100, 40, 0, 100, 0, 90), 90).CadreDe(Sol), (Cadre{100, 230, 200, 270}));
}

TEST(DessinSolide, LyingTorusIsTwoCirclesAndTheStandingOneAStadium)
{
    SurfaceMemoire tore = Image(Corps(4, 100, 100, 20));
    EXPECT_EQ(tore.CadreDe(Sol), (Cadre{100, 100, 200, 200})) << "radius 50";
    EXPECT_EQ(tore.Pixel(150, 120), Sol) << "inner radius 30";
    EXPECT_EQ(tore.Pixel(150, 125), CouleurRGB(255, 255, 255));

    // Tube 20 across, ring 100 high: sides from y -40 to 40, end circles of
    // radius 10 around (0, -40) and (0, 40).
    SurfaceMemoire stade = Image(Corps(3, 20, 100));
    EXPECT_EQ(stade.CadreDe(Sol), (Cadre{140, 100, 160, 200}));
    EXPECT_EQ(stade.Pixel(140, 150), Sol);
    EXPECT_EQ(stade.Pixel(150, 100), Sol);
}

TEST(DessinSolide, PrintedBandsTurnThenOffset)
{
    SurfaceMemoire t(300, 300);
    RepereImpr repere;
    repere.Init(0, 0, 100, 100, 180);
    Dess3(Corps(2, 20, 0), 10, 20, t, repere, Sol, 1, 30, 40, 1, 0, false);
    EXPECT_EQ(t.CadreDe(Sol), (Cadre{70, 70, 90, 90})) << "(30, 40) turns to (70, 60), then the offset";
}
