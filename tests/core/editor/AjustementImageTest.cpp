#include "core/editor/AjustementImage.h"

#include <gtest/gtest.h>

namespace {

constexpr float EchelleBase = static_cast<float>(12.0 / 100.0);

// The default work area (6700 x 4750 mil) in a view of 600 x 400 pixels.
TEST(AjustementImage, ZoomTenThenBackToOne)
{
    const float zoom10 = EchelleBase * 10;
    AjustementBarre x = AjusterBarre(600, zoom10, 6700, 3000);
    EXPECT_TRUE(x.Active);
    EXPECT_EQ(x.Max, 6200);
    EXPECT_EQ(x.GrandPas, 250);
    EXPECT_EQ(x.Valeur, 3000);
    EXPECT_EQ(x.TailleImage, 601);

    const AjustementBarre y = AjusterBarre(400, zoom10, 4750, 0);
    EXPECT_TRUE(y.Active);
    EXPECT_EQ(y.Max, 4750 - 333);
    EXPECT_EQ(y.TailleImage, 401);

    x = AjusterBarre(600, EchelleBase, 6700, x.Valeur);
    EXPECT_TRUE(x.Active);
    EXPECT_EQ(x.Max, 1700);
    EXPECT_EQ(x.Valeur, 1700);
    EXPECT_EQ(x.GrandPas, 2500);
    // 400 pixels at zoom 1 show 3333 mil of the 4750.
    EXPECT_EQ(AjusterBarre(400, EchelleBase, 4750, 0).Max, 1417);
}

TEST(AjustementImage, AWorkAreaThatFitsDisablesTheBar)
{
    const AjustementBarre x = AjusterBarre(1000, EchelleBase, 6700, 1200);
    EXPECT_FALSE(x.Active);
    EXPECT_EQ(x.Valeur, 0);
    EXPECT_EQ(x.Max, 0);
    EXPECT_EQ(x.TailleImage, 804);  // 6700 x 0.12
}

TEST(AjustementImage, NoScaleDividesByZeroAndNothingOverflows)
{
    for (float echelle : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        const AjustementBarre x = AjusterBarre(600, echelle, 6700, 100);
        EXPECT_FALSE(x.Active);
        EXPECT_EQ(x.TailleImage, 0);
    }
    // A huge view on a huge work area: the drawn size stays a 16-bit value.
    EXPECT_EQ(AjusterBarre(40000, 1.2f, 30000, 0).TailleImage, 32767);
    EXPECT_EQ(AjusterBarre(0, 1.2f, 6700, 50).Max, 6700);
}

} // namespace
