/*
 * Checks RefSuivante, which raises the decimal number ending a reference by one, drops its leading
 * zeros, appends 2 when there is none and leaves an empty reference empty.
 */
#include "core/editor/NumerotationAuto.h"

#include <gtest/gtest.h>

TEST(NumerotationAuto, OnlyTrailingDigitsCount)
{
    const struct {
        const char* avant;
        const char* apres;
    } cas[] = {
        {"R1", "R2"}, {"R9", "R10"}, {"R09", "R10"}, {"C007", "C8"}, {"IC", "IC2"},
        {"U1A", "U1A2"}, {"R 5", "R 6"}, {"1", "2"}, {"99", "100"}, {"", ""},
        {"R0", "R1"}, {"R000", "R1"}, {"X-9", "X-10"},
        // Longer than any machine integer: counted exactly.
        {"N99999999999999999999", "N100000000000000000000"}, {"Q1234567890123", "Q1234567890124"},
        {"é9", "é10"},
    };
    // Digits are handled as text of any length, and what stands before them, such as a minus sign,
    // is kept as prefix.
    for (const auto& c : cas)
        EXPECT_EQ(RefSuivante(c.avant), c.apres) << c.avant;
}
