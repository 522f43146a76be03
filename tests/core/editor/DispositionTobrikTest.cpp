/*
 * Checks the layout that DisposerTobrik computes, in twips, from a window width, a window height
 * and a panel width. Below 9345 by 6045 it gives no layout. At exactly that size, the board
 * picture has its design rectangle. Extra window room goes to the picture and its bars, while
 * panels wider than 2115 take their surplus from the picture's left side.
 */
#include "core/editor/DispositionTobrik.h"

#include <gtest/gtest.h>

namespace {

TEST(DispositionTobrik, GrowsTheBoardPictureBarsAndPanels)
{
    // One twip short in either dimension is refused, however large the other one is.
    EXPECT_FALSE(DisposerTobrik(9344, 8000, 0));
    EXPECT_FALSE(DisposerTobrik(12000, 6044, 0));

    const std::optional<DispositionTobrik> conception = DisposerTobrik(9345, 6045, 2115);
    ASSERT_TRUE(conception);
    EXPECT_EQ(conception->ImagePCB, (RectangleTwips{2340, 660, 6612, 4995}));

    // With 1500 more in width and 900 more in height, the picture grows from 6612 by 4995 to 8112
    // by 5895, by exactly those amounts.
    const std::optional<DispositionTobrik> d = DisposerTobrik(9345 + 1500, 6045 + 900, 1000);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->ImagePCB, (RectangleTwips{2340, 660, 8112, 5895}));
    EXPECT_EQ(d->BarreY, (RectangleTwips{10500, 660, 315, 5895}));
    EXPECT_EQ(d->BarreX, (RectangleTwips{2340, 6600, 8112, 315}));
    EXPECT_EQ(d->Params, (RectangleTwips{2340, 60, 8475, 495}));
    EXPECT_EQ(d->OptionsMode, (RectangleTwips{60, 660, 2115, 6252}));
    EXPECT_EQ(d->ImModeSouris[3], (RectangleTwips{80 + 540 * 3, 80, 465, 465}));
    EXPECT_EQ(d->LabelLayer[2], (RectangleTwips{2940 + 960, 120, 495, 255}));
}

TEST(DispositionTobrik, PanelsWiderThanTheDesignTakeTheirRoomFromTheBoardPicture)
{
    // 240 twips more panel width moves the picture's left edge from 2340 to 2580 and cuts its
    // width from 8112 to 7872.
    const std::optional<DispositionTobrik> d = DisposerTobrik(9345 + 1500, 6045 + 900, 2115 + 240);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->OptionsMode, (RectangleTwips{60, 660, 2355, 6252}));
    EXPECT_EQ(d->ImagePCB, (RectangleTwips{2580, 660, 7872, 5895}));
    EXPECT_EQ(d->BarreX, (RectangleTwips{2580, 6600, 7872, 315}));
    EXPECT_EQ(d->BarreY, (RectangleTwips{10500, 660, 315, 5895})) << "the right-hand side stays";
    EXPECT_EQ(d->Params, (RectangleTwips{2340, 60, 8475, 495})) << "the label bar is above the panels";

    // Panels that would need more than there is leave the picture empty, not
    // turned inside out.
    const std::optional<DispositionTobrik> enorme = DisposerTobrik(9345, 6045, 100000);
    ASSERT_TRUE(enorme);
    // The width is clamped at zero. The left edge moves by the whole design width, 6612, and the
    // panel gains that same 6612.
    EXPECT_EQ(enorme->ImagePCB.Width, 0);
    EXPECT_EQ(enorme->ImagePCB.Left, 2340 + 6612);
    EXPECT_EQ(enorme->OptionsMode.Width, 2115 + 6612);
}

} // namespace
