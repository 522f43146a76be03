#include "core/render/TraceSegment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <tuple>

namespace {

using Pixels = std::set<std::pair<int64_t, int64_t>>;

// The rule itself, step by step: along the longer extent one pixel per step,
// across the nearest to the line, an exact half going to the larger coordinate.
Pixels Regle(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t largeur, int64_t hauteur, bool pointille)
{
    const bool majeurX = std::llabs(x2 - x1) >= std::llabs(y2 - y1);
    const int64_t longueur = majeurX ? std::llabs(x2 - x1) : std::llabs(y2 - y1);
    Pixels pixels;
    for (int64_t k = 0; k <= longueur; k += pointille ? 3 : 1) {
        const int64_t pas = majeurX ? (x2 >= x1 ? 1 : -1) : (y2 >= y1 ? 1 : -1);
        const int64_t majeur = (majeurX ? x1 : y1) + pas * k;
        // One correctly rounded division: an exact half stays exact.
        const int64_t ecart = majeurX ? y2 - y1 : x2 - x1;
        const double mineurExact = static_cast<double>(majeurX ? y1 : x1) +
                                   (longueur == 0 ? 0 : static_cast<double>(k * ecart) / static_cast<double>(longueur));
        const auto mineur = static_cast<int64_t>(std::floor(mineurExact + 0.5));
        const int64_t x = majeurX ? majeur : mineur, y = majeurX ? mineur : majeur;
        if (x >= 0 && x < largeur && y >= 0 && y < hauteur)
            pixels.insert({x, y});
    }
    return pixels;
}

Pixels Trace(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t largeur, int64_t hauteur, bool pointille)
{
    Pixels pixels;
    TraceSegment(x1, y1, x2, y2).Plages(largeur, hauteur, pointille, [&](int64_t y, int64_t debut, int64_t fin) {
        EXPECT_LE(debut, fin);
        for (int64_t x = debut; x <= fin; ++x)
            EXPECT_TRUE(pixels.insert({x, y}).second) << "pixel " << x << "," << y << " set twice";
    });
    return pixels;
}

} // namespace

// Every segment between the points of a small square, whole and cut by a
// picture smaller than it, solid and dotted, against the rule worked out
// step by step in floating point.
TEST(TraceSegment, EverySegmentOfASquareFollowsTheRule)
{
    constexpr int64_t bord = 9;
    for (int64_t x1 = -2; x1 < bord; ++x1)
        for (int64_t y1 = -2; y1 < bord; ++y1)
            for (int64_t x2 = -2; x2 < bord; ++x2)
                for (int64_t y2 = -2; y2 < bord; ++y2)
                    for (const auto& [largeur, hauteur, pointille] :
                         {std::tuple{20, 20, false}, std::tuple{5, 4, false}, std::tuple{6, 7, true}})
                        ASSERT_EQ(Trace(x1, y1, x2, y2, largeur, hauteur, pointille),
                                  Regle(x1, y1, x2, y2, largeur, hauteur, pointille))
                            << x1 << "," << y1 << " to " << x2 << "," << y2 << " in " << largeur << "x" << hauteur
                            << (pointille ? " dotted" : "");
}

// Long shallow and steep segments, where the minor coordinate is carried from
// step to step over thousands of steps.
TEST(TraceSegment, LongSegmentsStayOnTheRule)
{
    const std::tuple<int64_t, int64_t, int64_t, int64_t> segments[] = {
        {-300, 17, 4100, 1234}, {4100, 1234, -300, 17}, {5, 3000, 911, -20}, {2000, 7, 13, 6}, {-50, -50, 2999, 2999},
    };
    for (const auto& [x1, y1, x2, y2] : segments)
        EXPECT_EQ(Trace(x1, y1, x2, y2, 3000, 1500, false), Regle(x1, y1, x2, y2, 3000, 1500, false))
            << x1 << "," << y1 << " to " << x2 << "," << y2;
}
