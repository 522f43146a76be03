/*
 * Checks the search for a readable drive, which tries the drives after the current one in turn,
 * wraps past the end, and tries the current one last.
 */
#include "core/common/TrouverDriveValide.h"

#include <gtest/gtest.h>

#include <vector>

TEST(TrouverDriveValide, WalksForwardAndWraps)
{
    std::vector<size_t> essais;
    const auto lisible = [&](size_t index) {
        essais.push_back(index);
        return index == 1;
    };
    // With 4 drives and index 2 as the start, the tries run 3, 0, 1 and stop at the first readable
    // index.
    EXPECT_EQ(TrouverDriveValide(4, 2, lisible), 1u);
    EXPECT_EQ(essais, (std::vector<size_t>{3, 0, 1}));
}

TEST(TrouverDriveValide, StopsAfterOneFullTurnWhenNoDriveCanBeRead)
{
    std::vector<size_t> essais;
    const auto illisible = [&](size_t index) {
        essais.push_back(index);
        return false;
    };
    EXPECT_FALSE(TrouverDriveValide(3, 0, illisible));
    EXPECT_EQ(essais, (std::vector<size_t>{1, 2, 0})) << "each drive once, the starting one last";
    EXPECT_FALSE(TrouverDriveValide(0, 0, illisible)) << "an empty drive list";
}
