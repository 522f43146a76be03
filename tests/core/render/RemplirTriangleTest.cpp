/*
 * SegmentsTriangle passes a callback one horizontal segment per filled row, then the triangle's
 * three edges. The tests check the spans of the rows, rounding of halves, degenerate triangles and
 * a band whose column origin is shifted. RemplirTriangle fills with the pen colour, while
 * RemplirTriangleImprTypon fills with the colour it is given.
 */
#include "core/render/RemplirTriangle.h"

#include "SurfaceMemoire.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Segment = std::array<int64_t, 4>;

// Collects the callback's segments in the order they are produced.
std::vector<Segment> Segments(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t x3, int64_t y3)
{
    std::vector<Segment> segments;
    SegmentsTriangle(x1, y1, x2, y2, x3, y3,
                     [&](int64_t xa, int64_t ya, int64_t xb, int64_t yb) { segments.push_back({xa, ya, xb, yb}); });
    return segments;
}

} // namespace

TEST(RemplirTriangle, FlatTopFillsTheRowsBelowAndTakesItsTopFromTheEdge)
{
    // For the triangle (0, 0), (10, 0), (0, 10), row y runs from x 0 to 10 - y for y from 1 to 10.
    // The flat top row is not a fill row, so ten rows plus three edges make 13 segments.
    const std::vector<Segment> s = Segments(0, 0, 10, 0, 0, 10);
    ASSERT_EQ(s.size(), 13u) << "rows 1 to 10, then three edges";
    for (int64_t y = 1; y <= 10; ++y)
        EXPECT_EQ(s[y - 1], (Segment{0, y, 10 - y, y})) << "row " << y;
    EXPECT_EQ(s[10], (Segment{0, 0, 10, 0})) << "edge A-B gives row 0";
}

TEST(RemplirTriangle, CollinearVerticesGiveOnePointPerRowThenTheEdges)
{
    // All three vertices lie on x = 2y, so each of rows 0 to 4 is the single point (2y, y),
    // followed by the three edges.
    const std::vector<Segment> s = Segments(8, 4, 0, 0, 4, 2);
    ASSERT_EQ(s.size(), 8u);
    const int64_t xs[] = {0, 2, 4, 6, 8};
    for (int64_t y = 0; y <= 4; ++y)
        EXPECT_EQ(s[y], (Segment{xs[y], y, xs[y], y})) << "row " << y;
}

TEST(RemplirTriangle, RowsRoundHalvesToEvenAndAOneRowTriangleIsItsEdges)
{
    // A-C runs from (0, 0) to (5, 2): x 2.5 on row 1 goes to 2.
    const std::vector<Segment> s = Segments(0, 0, 0, 2, 5, 2);
    EXPECT_EQ(s[1], (Segment{2, 1, 0, 1}));
    // All three vertices share one row, which yields no fill rows and only the three edges.
    EXPECT_EQ(Segments(0, 3, 9, 3, 4, 3).size(), 3u);
}

TEST(RemplirTriangle, TyponFillsTakeTheirColourTheOthersThePen)
{
    SurfaceMemoire s(20, 20);
    s.ForeColor(CouleurRGB(1, 2, 3));
    RemplirTriangle(2, 2, 12, 2, 2, 12, s);
    // Rows of 11 down to 1 pixels make 66, which is 11 × 12 / 2.
    EXPECT_EQ(s.Compte(CouleurRGB(1, 2, 3)), 66) << "rows of 11, 10, ... 1 pixels";
    RemplirTriangleImprTypon(s, 2, 2, 12, 2, 2, 12, CouleurRGB(9, 9, 9));
    EXPECT_EQ(s.Compte(CouleurRGB(9, 9, 9)), 66);
    // The second fill repaints exactly the same pixels, so none are left in the pen colour.
    EXPECT_EQ(s.Compte(CouleurRGB(1, 2, 3)), 0);
}

TEST(RemplirTriangle, ABandAtAnOddColumnRoundsItsRowsLikeTheWholeDrawing)
{
    // Rows whose edge falls on an exact half: the half goes to the even
    // column of the whole drawing, whatever column the band starts at.
    struct Cas {
        int64_t x1, y1, x2, y2, x3, y3;
    };
    for (const Cas t : {Cas{0, 0, 0, 2, 5, 2}, Cas{3, 1, 14, 9, 1, 7}, Cas{7, 0, 2, 4, 16, 6}})
        for (const int64_t origine : {-1, -13, -135, 6}) {
            std::vector<Segment> entier = Segments(t.x1, t.y1, t.x2, t.y2, t.x3, t.y3);
            std::vector<Segment> bande;
            // The shifted triangle and the origin go in together; shifting each segment back by
            // the origin must reproduce the whole drawing's segments exactly.
            SegmentsTriangle(
                t.x1 + origine, t.y1, t.x2 + origine, t.y2, t.x3 + origine, t.y3,
                [&](int64_t xa, int64_t ya, int64_t xb, int64_t yb) {
                    bande.push_back({xa - origine, ya, xb - origine, yb});
                },
                origine);
            EXPECT_EQ(bande, entier) << "band at column " << -origine << ", triangle from (" << t.x1 << ", " << t.y1
                                     << ")";
        }
}
