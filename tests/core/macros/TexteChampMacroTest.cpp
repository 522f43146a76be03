/*
 * Checks the helpers behind the macro fields. TexteConvertiUnite converts a field's text between
 * mil and mm under either decimal separator, and reads a text that is not a number by its leading
 * number. TexteInitialChamp keeps a field's text when that text reads back to the value, and
 * otherwise writes the value with the system separator.
 */
#include "core/common/NombresSaisis.h"
#include "core/macros/TexteChampMacro.h"

#include <gtest/gtest.h>

TEST(TexteConvertiUnite, ThereAndBackUnderBothSeparators)
{
    struct Cas {
        char separateur;
        const char* mil;
        const char* mm;
    };
    const Cas cas[] = {
        {'.', "10", "0.254"},  {'.', "30", "0.762"},  {'.', "63", "1.6002"}, {'.', "1000", "25.4"},
        {',', "10", "0,254"},  {',', "30", "0,762"},  {',', "63", "1,6002"}, {',', "1000", "25,4"},
    };
    for (const Cas& c : cas) {
        // The factor is 0.0254 mm per mil: 10 gives 0.254 and 63 gives 1.6002, written with the
        // given separator.
        EXPECT_EQ(TexteConvertiUnite(c.mil, true, c.separateur), c.mm) << c.mil << " " << c.separateur;
        // Read with the system's separator first: a reading with "." alone
        // would take "0,254" as 0.
        EXPECT_EQ(TexteConvertiUnite(c.mm, false, c.separateur), c.mil) << c.mm << " " << c.separateur;
    }
}

TEST(TexteConvertiUnite, TextsThatAreNoNumberReadAsTheirLeadingNumber)
{
    struct Cas {
        const char* texte;
        char separateur;
        const char* mm;
    };
    const Cas cas[] = {
        {"inf", '.', "0"}, {"nan", ',', "0"}, {"", '.', "0"}, {"abc", '.', "0"},
        {"12 mil", '.', "0.3048"},
        // No group separators: a "." system reads "0,5" as 0, not 5, and
        // "1,000" as 1.
        {"0,5", '.', "0"}, {"1,000", '.', "0.0254"},
        {"1e999", ',', "inf"},
    };
    // An overflowing exponent survives as "inf", while the text "inf" itself reads as 0.
    for (const Cas& c : cas)
        EXPECT_EQ(TexteConvertiUnite(c.texte, true, c.separateur), c.mm) << c.texte;
}

TEST(TexteInitialChamp, KeepsTheTextThatReadsBackElseWritesTheValue)
{
    struct Cas {
        const char* texte;
        double valeur;
        char separateur;
        const char* attendu;
    };
    const Cas cas[] = {
        {"0,5", 0.5, ',', "0,5"}, {"0,5", 0.5, '.', "0.5"}, {"0.3", 0.3, ',', "0.3"},
        {"0.3", 0.3, '.', "0.3"}, {"1.4", 1.4, ',', "1.4"}, {"35", 35, '.', "35"},
    };
    for (const Cas& c : cas) {
        const std::string texte = TexteInitialChamp(c.texte, c.valeur, c.separateur);
        EXPECT_EQ(texte, c.attendu) << c.texte << " " << c.separateur;
        // Whatever text is kept or written must read back to exactly the value. So "0,5" on a '.'
        // system, which would read as 0, is replaced by "0.5".
        EXPECT_EQ(LireReel(texte, std::string(1, c.separateur)), c.valeur);
    }
}
