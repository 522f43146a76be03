/*
 * Checks the UTF-8 to code page 1252 conversion: accented words round trip with LongueurCp1252
 * predicting the byte count, all 256 bytes survive a decode and re-encode, and an unmappable
 * character or a broken sequence becomes a single question mark.
 */
#include "core/common/CodePage1252.h"

#include <gtest/gtest.h>

TEST(CodePage1252, AccentedWordsRoundTrip)
{
    for (const std::string mot : {"Français", "Référence", "€ 5 – “ok”", "plain"}) {
        const std::string octets = VersCp1252(mot);
        EXPECT_EQ(octets.size(), LongueurCp1252(mot)) << mot;
        EXPECT_EQ(DepuisCp1252(octets), mot);
    }
    EXPECT_EQ(VersCp1252("Français"), std::string("Fran\xE7" "ais"));
    EXPECT_EQ(VersCp1252("€"), std::string("\x80"));
}

TEST(CodePage1252, EveryByteSurvivesARoundTrip)
{
    std::string tous;
    for (int octet = 0; octet < 256; ++octet)
        tous += static_cast<char>(octet);
    EXPECT_EQ(VersCp1252(DepuisCp1252(tous)), tous);
}

TEST(CodePage1252, UnmappableAndMalformedInputBecomesQuestionMark)
{
    EXPECT_EQ(VersCp1252("日"), "?");
    EXPECT_EQ(VersCp1252(std::string("a\xC3")), "a?");
    EXPECT_EQ(VersCp1252(std::string("\xFF" "b")), "?b");
}
