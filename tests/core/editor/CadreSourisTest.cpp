#include "core/editor/CadreSouris.h"
#include "core/model/VueCircuit.h"

#include <gtest/gtest.h>

namespace {

// One pixel per mil, view from the board's corner, origin at 0: the pointer
// is the board position, so each row reads as the snapping alone.
VueCircuit VueSimple(float pas)
{
    VueCircuit vue;
    vue.EchelleEcran = 1.0f;
    vue.PasGrille = pas;
    vue.OrigineX = 0;
    vue.OrigineY = 0;
    vue.LargeurImage = 30000;
    vue.HauteurImage = 30000;
    return vue;
}

struct CasAimant {
    float pas;
    double pixel;
    int16_t attendu;
};

} // namespace

TEST(CadreSouris, SnapsToEveryGridStepWithTheHalfwayPointGoingUp)
{
    const CasAimant cas[] = {
        {100, 49.9, 0}, {100, 50, 100}, {100, 149.9, 100}, {100, 150, 200},
        {50, 24.9, 0}, {50, 25, 50}, {50, -25, 0}, {50, -25.1, -50},
        {10, 4.9, 0}, {10, 5, 10},
        {5, 2.4, 0}, {5, 2.5, 5},
        {1, 0.4, 0}, {1, 0.5, 1}, {1, -0.5, 0},
        // 1 mm: the nearest whole mil of a multiple of the step.
        {39.370079f, 19.68, 0}, {39.370079f, 19.69, 39}, {39.370079f, 59.06, 79},
        {39.370079f, 196.85, 197}, {39.370079f, 1968.5, 1969}, {39.370079f, -19.69, -39},
        // 0.1 mm.
        {3.9370079f, 1.97, 4}, {3.9370079f, 10, 12}, {3.9370079f, 19.69, 20}, {3.9370079f, 59.06, 59},
        {3.9370079f, -19.69, -20},
        // A custom step of 2.5: the products 2.5 and 7.5 go to the even mil.
        {2.5f, 2.5, 2}, {2.5f, 5, 5}, {2.5f, 7.5, 8},
    };
    for (const CasAimant& c : cas) {
        const VueCircuit vue = VueSimple(c.pas);
        const PointSouris p = AimanterSouris(c.pixel, c.pixel, vue, 0, 0);
        EXPECT_EQ(p.X, c.attendu) << "step " << c.pas << ", pixel " << c.pixel;
        EXPECT_EQ(p.Y, c.attendu) << "step " << c.pas << ", pixel " << c.pixel;
    }
}

TEST(CadreSouris, CountsFromAMovedOriginThroughScaleAndScroll)
{
    VueCircuit vue = VueSimple(50);
    vue.OrigineX = 413;
    vue.OrigineY = 7;
    vue.EchelleEcran = 0.5f;
    // Board x = pixel / 0.5 + 100; from the origin 413, 24 mil stays, 25 goes up.
    PointSouris p = AimanterSouris((437 - 100) * 0.5, (7 + 24 + 200) * 0.5, vue, 100, -200);
    EXPECT_EQ(p.X, 413);
    EXPECT_EQ(p.RelX, 0);
    EXPECT_EQ(p.Y, 7);
    p = AimanterSouris((438 - 100) * 0.5, (7 + 25 + 200) * 0.5, vue, 100, -200);
    EXPECT_EQ(p.X, 463);
    EXPECT_EQ(p.RelX, 50);
    EXPECT_EQ(p.Y, 57);
    EXPECT_EQ(p.RelY, 50);
    // Guides: (board - scroll) x scale, rounded half to even.
    EXPECT_EQ(p.GuideX, 182);  // (463 - 100) x 0.5 = 181.5
    EXPECT_EQ(p.GuideY, 128);  // (57 + 200) x 0.5 = 128.5
}

TEST(CadreSouris, ClampsToTheDrawnBoardAndTo16Bits)
{
    VueCircuit vue = VueSimple(50);
    vue.LargeurImage = 620;
    vue.HauteurImage = 380;
    PointSouris p = AimanterSouris(5000, 5000, vue, 0, 0);
    EXPECT_EQ(p.X, 600);  // 620 snaps to 600
    EXPECT_EQ(p.Y, 400);  // 380 snaps to 400
    // No lower clamp inside the picture's reach...
    p = AimanterSouris(-80, -20, vue, 0, 0);
    EXPECT_EQ(p.X, -100);
    EXPECT_EQ(p.Y, 0);
    // ...but a position beyond 16 bits is held at the limit.
    vue.OrigineX = -32000;
    p = AimanterSouris(-1e6, 0, vue, 0, 0);
    EXPECT_EQ(p.X, -32768);
    EXPECT_EQ(p.RelX, -768);
    vue.LargeurImage = 32767;
    vue.OrigineX = 32000;
    p = AimanterSouris(32767, 0, vue, 32767, 0);
    EXPECT_EQ(p.X, 32767);
}

TEST(CadreSouris, LabelShowsMilOnAMoveAndHundredsWithXOnAClick)
{
    VueCircuit vue = VueSimple(1);
    const PointSouris p = AimanterSouris(130, 50, vue, 0, 0);
    EXPECT_EQ(TexteLabelPosition(p, false, ','), "130 * 50 (3,3 * 1,27 mm)");
    EXPECT_EQ(TexteLabelPosition(p, true, ','), "1,3 * 0,5 (3,3 x 1,27 mm)");
    const PointSouris zero = AimanterSouris(0, -1000, vue, 0, 0);
    EXPECT_EQ(TexteLabelPosition(zero, false, '.'), "0 * -1000 (0 * -25.4 mm)");
    EXPECT_EQ(TexteLabelPosition(zero, true, '.'), "0 * -10 (0 x -25.4 mm)");
}
