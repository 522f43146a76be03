/*
 * Checks that TexteInterne gives a text for numbers 1 and 2 only, and an empty string for any
 * other number.
 */
#include "core/common/CodePage1252.h"
#include "ui/editor/TexteInterne.h"

#include <gtest/gtest.h>

TEST(TexteInterne, TwoTextsOfTheirLengthsAndNothingElse)
{
    // The length is 37 because é counts as one character in code page 1252.
    EXPECT_EQ(LongueurCp1252(TexteInterne(1)), 37u);
    EXPECT_EQ(LongueurCp1252(TexteInterne(2)), 23u);
    EXPECT_EQ(TexteInterne(1), "Dessin de circuits imprimés et typons");
    EXPECT_EQ(TexteInterne(0), "");
    EXPECT_EQ(TexteInterne(3), "");
}
