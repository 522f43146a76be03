#include "core/model/Couches.h"
#include "core/render/RemplirTriangle.h"
#include "ui/render/ImageQt.h"

#include <gtest/gtest.h>

// The fills write their rows as runs when the pen is solid and one pixel
// wide: the picture must be the one that tracing every segment gives.
TEST(RemplirTriangleQt, RowsAsRunsSetThePixelsOfTracedSegments)
{
    const int64_t triangles[][6] = {
        {3, 2, 57, 19, 20, 61}, {60, 0, 0, 30, 61, 61}, {5, 5, 50, 5, 28, 40}, {0, 0, 4, 2, 8, 4}, {10, 50, 50, 10, 30, 30}};
    for (const auto& t : triangles) {
        for (int16_t mode : {SurfaceDessin::ModeCopie, SurfaceDessin::ModeNonXor}) {
            ImageQt runs(64, 64), traces(64, 64);
            runs.DrawMode(mode);
            traces.DrawMode(mode);
            RemplirTriangleTypon(runs, static_cast<int16_t>(t[0]), static_cast<int16_t>(t[1]),
                                 static_cast<int16_t>(t[2]), static_cast<int16_t>(t[3]),
                                 static_cast<int16_t>(t[4]), static_cast<int16_t>(t[5]), CouleurRGB(20, 90, 160));
            SegmentsTriangle(t[0], t[1], t[2], t[3], t[4], t[5], [&](int64_t xa, int64_t ya, int64_t xb, int64_t yb) {
                traces.Line(static_cast<float>(xa), static_cast<float>(ya), static_cast<float>(xb),
                            static_cast<float>(yb), CouleurRGB(20, 90, 160));
            });
            EXPECT_EQ(runs.Image(), traces.Image()) << "triangle from (" << t[0] << ", " << t[1] << "), mode " << mode;
        }
    }
}
