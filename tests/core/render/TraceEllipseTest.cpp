/*
 * Checks the row spans of TraceEllipse against a brute-force count of integer points inside the
 * ellipse. Spans are collected into an outline set and an inside set. Any pixel given twice, or
 * given as both outline and inside, counts as a double. The tests cover the filled disc, the edge
 * that closes the inside, widening by the pen, flat and negative radii, and asking for only some
 * rows of a huge ellipse.
 */
#include "core/render/TraceEllipse.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

// The two pixel sets, and how many pixels were given twice or in both sets.
struct Pixels {
    std::set<std::pair<int64_t, int64_t>> contour, interieur;
    int doubles = 0;
};

Pixels Tracer(double a, double b, int largeur, bool avecInterieur = true)
{
    Pixels pixels;
    // Rows -1000 to 1000 hold every ellipse tested here, all centred on 0, 0.
    TraceEllipse(0, 0, a, b, largeur).Plages(-1000, 1000, avecInterieur, [&](const TraceEllipse::Plage& p) {
        EXPECT_LE(p.X1, p.X2);
        for (int64_t x = p.X1; x <= p.X2; ++x) {
            auto& cible = p.Contour ? pixels.contour : pixels.interieur;
            // insert returns false for a repeat. The lookup in the other set catches a pixel given
            // as both outline and inside.
            if (!cible.insert({x, p.Y}).second || (p.Contour ? pixels.interieur : pixels.contour).count({x, p.Y}))
                ++pixels.doubles;
        }
    });
    return pixels;
}

int64_t Compter(double a, double b)
{
    int64_t n = 0;
    // Counts points in -100..100 with |x| ≤ a, |y| ≤ b and x²b² + y²a² ≤ a²b². With b = 0 only y =
    // 0 passes, and the bound on x leaves 17 points for a = 8.
    for (int64_t y = -100; y <= 100; ++y)
        for (int64_t x = -100; x <= 100; ++x)
            if (std::abs(x) <= a && std::abs(y) <= b && x * x * b * b + y * y * a * a <= a * a * b * b)
                ++n;
    return n;
}

} // namespace

TEST(TraceEllipse, FilledDiscIsThePixelsWithinTheRadius)
{
    const struct { double a, b; } cas[] = {{0, 0}, {0.4, 0.4}, {1, 1}, {3, 3}, {5, 5}, {10.5, 10.5},
                                           {10, 5}, {4, 9}, {7.3, 2.2}};
    for (const auto& c : cas) {
        const Pixels p = Tracer(c.a, c.b, 1);
        EXPECT_EQ(p.doubles, 0) << c.a << "x" << c.b;
        EXPECT_EQ(static_cast<int64_t>(p.contour.size() + p.interieur.size()), Compter(c.a, c.b)) << c.a << "x" << c.b;
    }
    // For radius 3 the count is 7 at x = 0, plus 10 at x = ±1, 10 at x = ±2 and 2 at x = ±3, so
    // 29.
    EXPECT_EQ(Tracer(3, 3, 1).contour.size() + Tracer(3, 3, 1).interieur.size(), 29u);
    // With both radii 0 the centre alone is drawn, as outline.
    EXPECT_EQ(Tracer(0, 0, 1).contour, (std::set<std::pair<int64_t, int64_t>>{{0, 0}}));
}

TEST(TraceEllipse, OutlineIsTheEdgeAndNeverOverlapsTheInside)
{
    const Pixels p = Tracer(6, 6, 1);
    for (const auto& [x, y] : p.interieur) {
        // Every inside pixel has its four neighbours filled, so the outline closes the inside.
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const std::pair<int64_t, int64_t> voisin{x + dx, y + dy};
            EXPECT_TRUE(p.interieur.count(voisin) || p.contour.count(voisin));
        }
    }
    for (const auto& [x, y] : p.contour)
        EXPECT_FALSE(p.interieur.count({x, y}));
    EXPECT_TRUE(p.contour.count({6, 0}));
    EXPECT_TRUE(p.contour.count({0, -6}));
    EXPECT_TRUE(p.interieur.count({5, 0}));

    // Without the inside only the outline is given.
    EXPECT_TRUE(Tracer(6, 6, 1, false).interieur.empty());
}

TEST(TraceEllipse, WidePenWidensOutwardAndInward)
{
    // Pen 5 adds 2 on each side: the outline runs from radius 8 to 12, and the union is the disc
    // of 12.
    const Pixels p = Tracer(10, 10, 5);
    EXPECT_EQ(p.doubles, 0);
    // Widened by 2 on each side: the outline spans radii 8 to 12 on the axis.
    EXPECT_TRUE(p.contour.count({12, 0}));
    EXPECT_FALSE(p.contour.count({13, 0}));
    EXPECT_TRUE(p.contour.count({8, 0}));
    EXPECT_TRUE(p.interieur.count({7, 0}));
    EXPECT_EQ(static_cast<int64_t>(p.contour.size() + p.interieur.size()), Compter(12, 12));
}

TEST(TraceEllipse, FlatEllipseIsASegmentAndNegativeRadiusNothing)
{
    const Pixels plat = Tracer(8, 0, 1);
    // The flat ellipse 8 × 0 is the 17 pixels from -8 to 8 on row 0. The upright 0 × 4 gives 9
    // pixels.
    EXPECT_EQ(plat.contour.size() + plat.interieur.size(), 17u);
    for (const auto& [x, y] : plat.contour)
        EXPECT_EQ(y, 0);
    const Pixels debout = Tracer(0, 4, 1);
    EXPECT_EQ(debout.contour.size(), 9u);
    EXPECT_TRUE(Tracer(-1, -1, 1).contour.empty());
}

TEST(TraceEllipse, HugeRadiusVisitsOnlyTheRowsAsked)
{
    std::set<int64_t> rangees;
    // Only rows 0 to 9 are asked for, and each of them is reported.
    TraceEllipse(0, 0, 1e12, 1e12, 1).Plages(0, 9, true, [&](const TraceEllipse::Plage& p) { rangees.insert(p.Y); });
    EXPECT_EQ(rangees, (std::set<int64_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}
