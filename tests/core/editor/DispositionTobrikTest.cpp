#include "core/editor/DispositionTobrik.h"

#include <gtest/gtest.h>

namespace {

TEST(DispositionTobrik, GrowsTheBoardPictureBarsAndPanels)
{
    EXPECT_FALSE(DisposerTobrik(9344, 8000));
    EXPECT_FALSE(DisposerTobrik(12000, 6044));

    const std::optional<DispositionTobrik> conception = DisposerTobrik(9345, 6045);
    ASSERT_TRUE(conception);
    EXPECT_EQ(conception->ImagePCB, (RectangleTwips{2340, 660, 6612, 4995}));

    const std::optional<DispositionTobrik> d = DisposerTobrik(9345 + 1500, 6045 + 900);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->ImagePCB, (RectangleTwips{2340, 660, 8112, 5895}));
    EXPECT_EQ(d->BarreY, (RectangleTwips{10500, 660, 315, 5895}));
    EXPECT_EQ(d->BarreX, (RectangleTwips{2340, 6600, 8112, 315}));
    EXPECT_EQ(d->Params, (RectangleTwips{2340, 60, 8475, 495}));
    EXPECT_EQ(d->OptionsMode, (RectangleTwips{60, 660, 2115, 6252}));
    EXPECT_EQ(d->ImModeSouris[3], (RectangleTwips{80 + 540 * 3, 80, 465, 465}));
    EXPECT_EQ(d->LabelLayer[2], (RectangleTwips{2940 + 960, 120, 495, 255}));
}

} // namespace
