/*
 * Checks that ArrondiPair rounds halves to the even neighbour and other values to the nearest
 * integer, saturates huge values at the int64 limits, and gives 0 for NaN.
 */
#include "core/common/Arrondi.h"

#include <gtest/gtest.h>

TEST(ArrondiPair, HalvesGoToTheEvenNeighbour)
{
    const struct { double valeur; int64_t attendu; } cas[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2},
        {2.4999, 2}, {2.5001, 3}, {-0.4, 0}, {-0.6, -1}, {29999.5, 30000}, {0.0, 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ArrondiPair(c.valeur), c.attendu) << c.valeur;
}

TEST(ArrondiPair, NonFiniteValuesStayOutOfAnyBoardRange)
{
    EXPECT_EQ(ArrondiPair(1e300), INT64_MAX);
    EXPECT_EQ(ArrondiPair(-1e300), INT64_MIN);
    EXPECT_EQ(ArrondiPair(std::nan("")), 0);
}
