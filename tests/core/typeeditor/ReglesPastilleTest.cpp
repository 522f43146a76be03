/*
 * Checks the rules for editing pads. It covers reading a size and a hole from typed text, stepping
 * a position text, stepping size and hole along their series, and deleting a pad with its lead.
 */
#include "core/typeeditor/ReglesPastille.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(ReglesPastilleTest, TypedSizesAndHolesKeepTheirLimits)
{
    // As the cases show, the sign is dropped, a value below 10 or unreadable text gives 10, and
    // 30000 gives 100.
    EXPECT_EQ(LireCalibre("5"), 10);
    EXPECT_EQ(LireCalibre("-90"), 90);
    EXPECT_EQ(LireCalibre("30000"), 100);
    EXPECT_EQ(LireCalibre("abc"), 10);

    struct Cas {
        const char* texte;
        int16_t calibre;
        int16_t attendu;
    };
    // The results agree with a hole of at most four fifths of the size, rounded: 80 allows 64, and
    // 57 gives 45.6, which becomes 46. The sign is dropped here too, so -20 reads as 20.
    for (const Cas& c : {Cas{"70", 80, 64}, Cas{"50", 57, 46}, Cas{"64", 80, 64}, Cas{"-20", 80, 20},
                         Cas{"5", 2, 2}, Cas{"9", 10, 8}}) {
        SCOPED_TRACE(std::string(c.texte) + " / " + std::to_string(c.calibre));
        EXPECT_EQ(LireCalibreT(c.texte, c.calibre), c.attendu);
    }
}

TEST(ReglesPastilleTest, PositionStepsStartFromTheTextAndLeaveTheBoundToTheReader)
{
    // The step works on the text and sets no bound: 29980 + 50 gives 30030. Unreadable text counts
    // as 0, and only the leading number of "12.5mil" is used.
    EXPECT_EQ(DeplacerPosition("100", 50), "150");
    EXPECT_EQ(DeplacerPosition("29980", 50), "30030");
    EXPECT_EQ(DeplacerPosition("x", -50), "-50");
    EXPECT_EQ(DeplacerPosition("12.5mil", 50), "62.5");
}

TEST(ReglesPastilleTest, SizeSeriesStepsAndRefusals)
{
    struct Cas {
        const char* texte;
        bool monter;
        std::optional<int16_t> attendu;
    };
    // An empty expectation means the step is refused. That happens when the next value would pass
    // 32767, or when the text itself is out of range, like 40000.
    const Cas cas[] = {
        {"350", true, 400},   {"400", true, 400},     {"410", true, 420},   {"30", true, 40},
        {"30", false, 30},    {"20", false, 10},      {"15", false, 5},     {"40", false, 30},
        {"400", false, 350},  {"54.5", true, 64},     {"55.5", true, 66},   {"32767", true, std::nullopt},
        {"40000", false, std::nullopt}, {"-32768", false, std::nullopt}, {"-32768", true, -32758},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.texte) + (c.monter ? " up" : " down"));
        EXPECT_EQ(CalibreSuivant(c.texte, c.monter), c.attendu);
    }
}

TEST(ReglesPastilleTest, HoleSeriesStepsAndRefusals)
{
    struct Cas {
        const char* trou;
        const char* calibre;
        bool monter;
        std::optional<int16_t> attendu;
    };
    // The size bounds the hole: 64 cannot go up with a size of 80 but goes to 80 with a size of
    // 100. 20 goes up to 30 with a size of 40 but is refused with 37.
    const Cas cas[] = {
        {"26", "80", false, 16},   {"16", "80", false, std::nullopt}, {"32", "80", false, 26},
        {"96", "200", false, 80},  {"64", "80", true, std::nullopt},  {"64", "100", true, 80},
        {"80", "200", true, 96},   {"96", "200", true, 106},          {"26", "80", true, 32},
        {"20", "40", true, 30},    {"20", "37", true, std::nullopt},  {"32767", "30000", true, std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.trou) + " / " + c.calibre + (c.monter ? " up" : " down"));
        EXPECT_EQ(CalibreTSuivant(c.trou, c.calibre, c.monter), c.attendu);
    }
}

TEST(ReglesPastilleTest, DeletingAPadRemovesItsLeadAndRenumbersTheLaterOnes)
{
    TypeCompo type;
    for (int16_t i = 1; i <= 4; ++i)
        type.AddPastille(static_cast<int16_t>(100 * i), 0, 1, 80, 26);
    type.AddPatte(1, 1, 0, 4);
    type.AddPatte(2, 2, 0, 2);
    type.AddPatte(3, 3, 0, 1);

    // Pads are numbered from 1, so this removes the pad at X 200, the second of four.
    SupprimerPastille(type, 2);

    ASSERT_EQ(type.Liste_Pastille.size(), 3u);
    EXPECT_EQ(type.Liste_Pastille[1].X, 300);
    ASSERT_EQ(type.Liste_Patte.size(), 2u);
    // The lead on pad 2 goes with it and the lead on pad 4 is renumbered 3. The lead on pad 1
    // keeps its number, and the remaining leads keep their order.
    EXPECT_EQ(type.Liste_Patte[0].NumPastille, 3);
    EXPECT_EQ(type.Liste_Patte[0].X, 1);
    EXPECT_EQ(type.Liste_Patte[1].NumPastille, 1);
    EXPECT_EQ(type.Liste_Patte[1].X, 3);
}
