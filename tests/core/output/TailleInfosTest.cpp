/*
 * Checks the font-size helpers. TailleMoins and TaillePlus read the leading number, round halves
 * to even (8.5 to 8, 9.5 to 10), then step by one inside 2 to 100. No number, or a negative one,
 * gives "2" throughout. BornerTaille keeps the text as typed while its number lies within 2 to
 * 100, as with "8.5" or "12pt", and otherwise gives the nearer bound.
 */
#include "core/output/TailleInfos.h"

#include <gtest/gtest.h>

TEST(TailleInfos, ButtonsAndBoundsKeepTheSizeBetween2And100)
{
    const struct {
        const char* texte;
        const char* moins;
        const char* plus;
        const char* borne;
    } cas[] = {
        {"8", "7", "9", "8"},
        {"8.5", "7", "9", "8.5"},   // 8.5 rounds to 8
        {"9.5", "9", "11", "9.5"},  // 9.5 rounds to 10
        {"100", "99", "100", "100"},
        {"2", "2", "3", "2"},
        {"1.5", "2", "3", "2"},
        {"250", "100", "100", "100"},
        {"100.5", "99", "100", "100"},
        {"abc", "2", "2", "2"},
        {"", "2", "2", "2"},
        {"12pt", "11", "13", "12pt"},
        {"-5", "2", "2", "2"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(TailleMoins(c.texte), c.moins) << c.texte;
        EXPECT_EQ(TaillePlus(c.texte), c.plus) << c.texte;
        EXPECT_EQ(BornerTaille(c.texte), c.borne) << c.texte;
    }
}
