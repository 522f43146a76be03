#include "core/macros/BranchesMeandre.h"
#include "core/macros/CalculInductance.h"

#include <gtest/gtest.h>

TEST(CalculInductance, KnownSpirals)
{
    // a = 40, b = 100 for one turn of a 10-mil track with a 30-mil gap.
    EXPECT_NEAR(CalculInductance(1, 10, 30), 0.12489, 1e-5);
    EXPECT_NEAR(CalculInductance(4, 19, 39), 3.97686004509856, 1e-12);
    EXPECT_NEAR(CalculInductance(21, 10, 30), 180.27, 0.01);
    // It grows with each of n, E and D, which the inductor's search relies on.
    EXPECT_LT(CalculInductance(4, 19, 39), CalculInductance(5, 19, 39));
    EXPECT_LT(CalculInductance(4, 19, 39), CalculInductance(4, 20, 39));
    EXPECT_LT(CalculInductance(4, 19, 39), CalculInductance(4, 19, 40));
}

TEST(EstPair, RemainderWithTheSignOfN)
{
    EXPECT_TRUE(EstPair(0));
    EXPECT_TRUE(EstPair(2));
    EXPECT_FALSE(EstPair(3));
    EXPECT_FALSE(EstPair(32767));
    EXPECT_TRUE(EstPair(-4));
    EXPECT_TRUE(EstPair(-3)); // the remainder -1 is below 0.1
}

TEST(ArrondirBranches, LegCountsOfEachLayout)
{
    struct Cas {
        double x;
        std::array<int, 4> inf; // layouts 1 to 4
        std::array<int, 4> sup;
    };
    const Cas cas[] = {
        {5.7, {5, 4, 5, 4}, {7, 6, 6, 6}},
        {6.2, {5, 6, 6, 6}, {7, 8, 7, 8}},
        {1.2, {3, 2, 2, 2}, {3, 2, 2, 2}},
        {5.0, {5, 4, 5, 4}, {7, 6, 6, 6}}, // a whole x still gains 1 going up
        {0.9, {3, 2, 2, 2}, {3, 2, 2, 2}},
        {4.0, {3, 4, 4, 4}, {5, 6, 5, 6}},
        {-2.5, {3, 2, 2, 2}, {3, 2, 2, 2}}, // truncated toward zero, then raised to the least
    };
    for (const Cas& c : cas)
        for (int16_t connexion = 1; connexion <= 4; ++connexion) {
            EXPECT_EQ(ArrondirBranchesInf(c.x, connexion), c.inf[connexion - 1]) << c.x << " layout " << connexion;
            EXPECT_EQ(ArrondirBranchesSup(c.x, connexion), c.sup[connexion - 1]) << c.x << " layout " << connexion;
        }
}
