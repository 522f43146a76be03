#include "core/render/DessinSolide3F.h"

#include "core/render/VueType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <vector>

namespace {

// What a body asks of one view, in the view's own mil coordinates.
struct Figure {
    char Sorte;  // 'L' line (h1 v1 h2 v2), 'C' circle (h v radius [aspect]), 'P' point (h v colour)
    double A, B, C, D;
    std::optional<double> Aspect;

    bool operator==(const Figure& autre) const
    {
        auto proche = [](double u, double v) { return std::fabs(u - v) < 1e-6; };
        return Sorte == autre.Sorte && proche(A, autre.A) && proche(B, autre.B) && proche(C, autre.C) &&
               proche(D, autre.D) && Aspect.has_value() == autre.Aspect.has_value() &&
               (!Aspect || std::fabs(*Aspect - *autre.Aspect) < 1e-4);
    }
    friend void PrintTo(const Figure& f, std::ostream* os)
    {
        *os << f.Sorte << '(' << f.A << ", " << f.B << ", " << f.C;
        if (f.Sorte == 'L')
            *os << ", " << f.D;
        if (f.Aspect)
            *os << " aspect " << *f.Aspect;
        *os << ')';
    }
};

Figure L(double h1, double v1, double h2, double v2) { return {'L', h1, v1, h2, v2, std::nullopt}; }
Figure C(double h, double v, double r) { return {'C', h, v, r, 0, std::nullopt}; }
Figure E(double h, double v, double r, double aspect) { return {'C', h, v, r, 0, aspect}; }

class VueEnregistree : public VueType {
public:
    void Ligne(double h1, double v1, double h2, double v2) override { Figures.push_back(L(h1, v1, h2, v2)); }
    void Cercle(double h, double v, double rayon, std::optional<double> aspect) override
    {
        Figures.push_back({'C', h, v, rayon, 0, aspect});
    }
    void Point(double h, double v, uint32_t couleur) override
    {
        Figures.push_back({'P', h, v, static_cast<double>(couleur), 0, std::nullopt});
    }
    std::vector<Figure> Figures;
};

struct Vues {
    VueEnregistree Face, Dessus, Gauche;
};

// The origin of the views where the examples place it.
constexpr int16_t CX = 500, CY = 400, CZ = 200;

Solide Corps(int16_t typ, int16_t tx, int16_t ty, int16_t tz, int16_t z, int16_t angle = 0, int16_t x = 0,
             int16_t y = 0)
{
    return Solide{.Typ = typ, .TX = tx, .TY = ty, .TZ = tz, .X = x, .Y = y, .Z = z, .angle = angle};
}

Vues Tracer(const Solide& s, int32_t couleur = 0)
{
    Vues v;
    Dess3F(s, &v.Face, &v.Dessus, &v.Gauche, couleur, CX, CY, CZ);
    return v;
}

using Figures = std::vector<Figure>;

struct Cas {
    const char* Nom;
    Solide Corps;
    Figures Face, Dessus, Gauche;
};

void PrintTo(const Cas& cas, std::ostream* os) { *os << cas.Nom; }

class Solide3F : public ::testing::TestWithParam<Cas> {};

} // namespace

// Every kind, square on (angle 0), about the views' origin (500, 400) with the
// board plane at 200: the figures each view gets, in their order.
TEST_P(Solide3F, DrawsItsFiguresInEachView)
{
    const Cas& cas = GetParam();
    const Vues v = Tracer(cas.Corps);
    EXPECT_EQ(v.Face.Figures, cas.Face);
    EXPECT_EQ(v.Dessus.Figures, cas.Dessus);
    EXPECT_EQ(v.Gauche.Figures, cas.Gauche);
}

INSTANTIATE_TEST_SUITE_P(
    Sortes, Solide3F,
    ::testing::Values(
        // A box 100 x 40 x 60 whose centre stands 30 above the board: x 450 to
        // 550, y 380 to 420, z 200 to 260.
        Cas{"box",
            Corps(0, 100, 40, 60, 30),
            {L(550, 380, 450, 380), L(450, 380, 450, 420), L(550, 420, 550, 380), L(450, 420, 550, 420)},
            {L(450, 260, 450, 200), L(550, 260, 550, 200), L(450, 260, 450, 200), L(550, 260, 550, 200),
             L(450, 260, 550, 260), L(550, 260, 450, 260), L(450, 200, 550, 200), L(550, 200, 450, 200)},
            {L(260, 380, 200, 380), L(260, 380, 200, 380), L(260, 420, 200, 420), L(260, 420, 200, 420),
             L(260, 380, 260, 420), L(260, 380, 260, 420), L(200, 380, 200, 420), L(200, 380, 200, 420)}},
        // Lying along x: a rectangle from above, round ends from the left.
        Cas{"lying cylinder",
            Corps(1, 100, 40, 40, 20),
            {L(550, 380, 450, 380), L(450, 380, 450, 420), L(550, 420, 550, 380), L(450, 420, 550, 420)},
            {L(450, 240, 550, 240), L(450, 200, 550, 200), L(450, 240, 450, 200), L(550, 240, 550, 200)},
            {L(240, 400, 240, 400), L(200, 400, 200, 400), E(220, 400, 20, 1), E(220, 400, 20, 1)}},
        Cas{"standing cylinder",
            Corps(2, 50, 50, 100, 50),
            {C(500, 400, 25)},
            {L(475, 300, 525, 300), L(525, 200, 525, 300), L(525, 200, 475, 200), L(475, 300, 475, 200)},
            {L(300, 375, 300, 425), L(200, 425, 300, 425), L(200, 425, 200, 375), L(300, 375, 200, 375)}},
        // Tube 20, ring 120: its ring stands square to the left view.
        Cas{"standing torus",
            Corps(3, 20, 120, 120, 300),
            {L(490, 350, 490, 450), L(510, 450, 510, 350), C(500, 350, 10), C(500, 450, 10)},
            {L(490, 450, 490, 550), L(510, 450, 510, 550), C(500, 450, 10), C(500, 550, 10)},
            {C(500, 400, 40), C(500, 400, 60)}},
        // Ring 100 with a tube of 20: 50 and 30 in the face view, stadiums 100
        // long and 20 thick in the two others.
        Cas{"lying torus",
            Corps(4, 100, 100, 20, 10),
            {C(500, 400, 50), C(500, 400, 30)},
            {L(460, 220, 540, 220), L(460, 200, 540, 200), C(460, 210, 10), C(540, 210, 10)},
            {L(220, 360, 220, 440), L(200, 360, 200, 440), C(210, 360, 10), C(210, 440, 10)}},
        // Rises from its first end (height Z - 30) to its second (Z + 30).
        Cas{"segment",
            Corps(5, 100, 40, 60, 30),
            {L(450, 380, 550, 420)},
            {L(450, 200, 550, 260)},
            {L(200, 380, 260, 420)}},
        Cas{"cross",
            Corps(6, 100, 40, 60, 30),
            {L(500, 420, 500, 380), L(450, 400, 550, 400)},
            {L(500, 230, 500, 230), L(450, 230, 550, 230)},
            {L(230, 380, 230, 420), L(230, 400, 230, 400)}},
        Cas{"disc", Corps(7, 50, 50, 0, 30), {C(500, 400, 25)}, {L(475, 230, 525, 230)}, {L(230, 375, 230, 425)}},
        Cas{"unknown kind 8", Corps(8, 100, 40, 60, 30), {}, {}, {}},
        Cas{"negative kind", Corps(-1, 100, 40, 60, 30), {}, {}, {}}));

TEST(Solide3FVues, OnlyTheViewsGivenAreDrawn)
{
    VueEnregistree face;
    Dess3F(Corps(0, 100, 40, 60, 30), &face, nullptr, nullptr, 0, CX, CY, CZ);
    EXPECT_EQ(face.Figures.size(), 4u);

    VueEnregistree gauche;
    Dess3F(Corps(3, 20, 120, 120, 300, 90), nullptr, nullptr, &gauche, 0, CX, CY, CZ);
    EXPECT_EQ(gauche.Figures.size(), 2701u);
}

// Halves go to the even neighbour: 5 gives 2, 7 gives 4.
TEST(Solide3FVues, OddSizesHalveToTheEvenNeighbour)
{
    EXPECT_EQ(Tracer(Corps(0, 7, 5, 0, 0)).Face.Figures.front(), L(504, 398, 496, 398));
    EXPECT_EQ(Tracer(Corps(2, 5, 5, 0, 0)).Face.Figures, Figures{C(500, 400, 2)});
}

// A positive angle turns the local x axis towards y: at 90 degrees a box
// 100 x 40 stands 40 wide and 100 high; round bodies ignore the angle.
TEST(Solide3FVues, TurnsByItsAngle)
{
    const Vues boite = Tracer(Corps(0, 100, 40, 60, 30, 90));
    // P2 = (50, -20) turned: (520, 450); P1 = (-50, -20) turned: (520, 350).
    EXPECT_EQ(boite.Face.Figures.front(), L(520, 450, 520, 350));

    for (int16_t typ : {2, 4, 7}) {
        const Vues droit = Tracer(Corps(typ, 100, 100, 20, 30));
        const Vues tourne = Tracer(Corps(typ, 100, 100, 20, 30, 37));
        EXPECT_EQ(droit.Face.Figures, tourne.Face.Figures) << "kind " << typ;
        EXPECT_EQ(droit.Dessus.Figures, tourne.Dessus.Figures) << "kind " << typ;
        EXPECT_EQ(droit.Gauche.Figures, tourne.Gauche.Figures) << "kind " << typ;
    }
}

// Seen end on, a lying cylinder's ends are circles of radius hz; seen side on,
// lines.
TEST(Solide3FVues, LyingCylinderEndsFollowItsTurn)
{
    const Vues quart = Tracer(Corps(1, 100, 40, 40, 20, 90));
    // Axis along y: ends at y 350 and 450 in the left view, at x 500 from above.
    ASSERT_EQ(quart.Dessus.Figures.size(), 4u);
    EXPECT_EQ(quart.Dessus.Figures[2], E(500, 220, 20, 1));
    EXPECT_EQ(quart.Dessus.Figures[3], E(500, 220, 20, 1));
    ASSERT_EQ(quart.Gauche.Figures.size(), 4u);
    EXPECT_EQ(quart.Gauche.Figures[0], L(240, 350, 240, 450));
    // The end seen edge on: an ellipse whose vertical semi-axis is nought.
    EXPECT_EQ(quart.Gauche.Figures[2].Sorte, 'C');
    EXPECT_EQ(quart.Gauche.Figures[2].C, 20);
    EXPECT_LT(*quart.Gauche.Figures[2].Aspect, 1e-6);

    // Half a turn shows the same end circles in the left view as none.
    auto cercles = [](const Figures& f) {
        Figures c;
        std::copy_if(f.begin(), f.end(), std::back_inserter(c), [](const Figure& x) { return x.Sorte == 'C'; });
        return c;
    };
    EXPECT_EQ(cercles(Tracer(Corps(1, 100, 40, 40, 20, 180)).Gauche.Figures),
              cercles(Tracer(Corps(1, 100, 40, 40, 20)).Gauche.Figures));

    // hz of 0 (TZ 0 or 1): straight ends in the left view.
    for (int16_t tz : {0, 1}) {
        const Figures gauche = Tracer(Corps(1, 100, 40, tz, 20)).Gauche.Figures;
        ASSERT_EQ(gauche.size(), 4u);
        EXPECT_EQ(gauche[2], L(220, 400, 220, 400)) << "TZ " << tz;
        EXPECT_EQ(gauche[3], L(220, 400, 220, 400)) << "TZ " << tz;
    }
}

// At 45 degrees a lying cylinder 100 x 30 has the corners P1 = (-25, -46) and
// P3 = (-46, -25) about its centre: the end's x is a half that goes to even.
TEST(Solide3FVues, EndMidpointsRoundHalfToEven)
{
    EXPECT_EQ(Tracer(Corps(1, 100, 30, 30, 0, 45)).Dessus.Figures.front(), L(464, 215, 536, 215));
    EXPECT_EQ(Tracer(Corps(1, 100, 30, 30, 0, 45, 1)).Dessus.Figures.front(), L(466, 215, 536, 215));
}

// Sums of whole coordinates are wide: a body at the 16-bit limit still lands
// beyond it in the views' frame.
TEST(Solide3FVues, PositionsNearThe16BitLimitDoNotWrap)
{
    const Vues v = Tracer(Corps(0, 100, 40, 60, 32767, 0, 32767, -32768));
    EXPECT_EQ(v.Face.Figures.front(), L(33317, -32388, 33217, -32388));
    EXPECT_EQ(v.Dessus.Figures.front(), L(33217, 32997, 33217, 32937));
}

// At a slant the standing torus becomes clouds of points of its surface, in
// the colour given: 73 x 37 in the left view, 73 x 25 from above.
TEST(Solide3FVues, SlantedStandingTorusIsAPointCloud)
{
    const uint32_t gris = 0x808080;
    const Vues v = Tracer(Corps(3, 20, 120, 120, 300, 90), gris);
    ASSERT_EQ(v.Gauche.Figures.size(), 2701u);
    ASSERT_EQ(v.Dessus.Figures.size(), 1825u);
    for (const Figures* f : {&v.Gauche.Figures, &v.Dessus.Figures})
        for (const Figure& p : *f) {
            ASSERT_EQ(p.Sorte, 'P');
            ASSERT_EQ(p.C, gris);
        }
    // u = 0, v = 0: the top of the ring, 60 above its centre.
    EXPECT_NEAR(v.Gauche.Figures[0].A, 560, 1e-4);
    EXPECT_NEAR(v.Gauche.Figures[0].B, 400, 1e-4);
    EXPECT_NEAR(v.Dessus.Figures[0].A, 500, 1e-4);
    EXPECT_NEAR(v.Dessus.Figures[0].B, 560, 1e-4);
    // u = 90, v = 0 (the 19th turn of u from above): the ring's far side along
    // its local y, which the quarter turn has laid along -x.
    const Figure& cote = v.Dessus.Figures[18 * 25];
    EXPECT_NEAR(cote.A, 440, 1e-4);
    EXPECT_NEAR(cote.B, 500, 1e-4);
    // The face view keeps its straight sides and end circles.
    EXPECT_EQ(v.Face.Figures.size(), 4u);
}
