/*
 * Checks that DisposerMess places the message and the OK and Copy buttons, in twips, for the
 * window's size, and gives nothing when the width or height is below its least size.
 */
#include "core/common/DispositionMess.h"

#include <gtest/gtest.h>

TEST(DisposerMess, FollowsTheWindowAboveItsLeastSize)
{
    const std::optional<DispositionMess> grande = DisposerMess(8000, 6000);
    ASSERT_TRUE(grande);
    EXPECT_EQ(grande->Message, (RectangleTwips{0, 0, 7912, 4811}));
    EXPECT_EQ(grande->OK, (RectangleTwips{2186, 4920, 1740, 432}));
    EXPECT_EQ(grande->Copier, (RectangleTwips{3986, 4920, 1740, 432}));

    EXPECT_FALSE(DisposerMess(3900, 6000));
    EXPECT_FALSE(DisposerMess(8000, 4000));
}
