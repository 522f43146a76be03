/*
 * Checks FeuilleInfos, which lays text out on pages through a recording page. It keeps a tenth of
 * the width as margin on every side and moves a line position down by a fixed height. PrintString
 * wraps text at cut characters. PrintListe prints bold titles with their values in a shared
 * column, and PrintTableau prints sorted rows under a bold header. Text arrives as UTF-8 but is
 * judged by Windows-1252 codes, and a line that would pass Bas moves to a new page, starting again
 * at the top margin.
 */
#include "core/output/FeuilleInfos.h"

#include "core/common/CodePage1252.h"
#include "support/FeuilleEnregistree.h"
#include "support/TriSelectionLitteral.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace {

// Line height round(20 x 1.05) = 21. A printable area 150 wide keeps a 15
// margin: the text runs from x = 15 over 120 pixels (12 characters), and 85 %
// of that is 102.
constexpr FeuilleInfos::Zone Etroite{0, 0, 150, 1000};

// Lists the y of each recorded text in drawing order, so a skipped empty line shows as a gap of
// two line heights.
std::vector<int> Hauteurs(const FeuilleEnregistree& page)
{
    std::vector<int> y;
    for (const auto& t : page.textes)
        y.push_back(t.y);
    return y;
}

} // namespace

TEST(FeuilleInfos, MarginIsATenthOfTheWidthOnEverySide)
{
    FeuilleEnregistree page;
    const FeuilleInfos feuille(page, {30, 40, 1005, 2000});
    EXPECT_EQ(feuille.Gauche(), 130);  // 100.5 rounds to even
    EXPECT_EQ(feuille.Haut(), 140);
    // The text width loses a margin on both sides, 1005 - 200 = 805. The bottom sits one margin
    // above the zone's end, 40 + 2000 - 100.
    EXPECT_EQ(feuille.LargeurTexte(), 805);
    EXPECT_EQ(feuille.Bas(), 140 + 1800);
    EXPECT_EQ(feuille.PositionLigne(), 140);
}

TEST(FeuilleInfos, LineBreaksCountPairsOnceAndRepeatsAsEmptyLines)
{
    const struct {
        const char* texte;
        std::vector<std::string> lignes;
        std::vector<int> y;
        int fin;
    } cas[] = {
        {"a\r\nb", {"a", "b"}, {15, 36}, 57},
        {"a\n\rb", {"a", "b"}, {15, 36}, 57},
        {"a\r\rb", {"a", "b"}, {15, 57}, 78},
        {"a\n\nb", {"a", "b"}, {15, 57}, 78},
        {"a\r\n\r\nb", {"a", "b"}, {15, 57}, 78},  // the empty pending line still takes a line
        {"a\rb", {"a", "b"}, {15, 36}, 57},
        {"a\r\n", {"a"}, {15}, 57},             // the end then adds its own line
        {"a\r\n\r\n", {"a"}, {15}, 78},
        {"", {}, {}, 36},
    };
    // A mixed pair, \r\n or \n\r, is one break, while a repeated \r or \n is two. Here the end of
    // the text also moves the position one line on, so the empty string still ends at 15 + 21 =
    // 36.
    for (const auto& c : cas) {
        FeuilleEnregistree page;
        FeuilleInfos feuille(page, Etroite);
        feuille.PrintString(c.texte, 0, true);
        EXPECT_EQ(page.Lignes(), c.lignes) << c.texte;
        EXPECT_EQ(Hauteurs(page), c.y) << c.texte;
        EXPECT_EQ(feuille.PositionLigne(), c.fin) << c.texte;
    }
}

TEST(FeuilleInfos, WrapsAtCutCharactersAndSplitsWordsOnlyOnAShortLine)
{
    const struct {
        const char* texte;
        int xTab;
        std::vector<std::string> lignes;
    } cas[] = {
        // a full line (110 of 120, above 85 %) sends the word whole to the next
        {"abcdefghij klmnopqrst", 0, {"abcdefghij ", "klmnopqrst"}},
        {"hello world again", 0, {"hello world ", "again"}},
        // a line filled to 40 splits the word with "~" on both sides
        {"abc defghijklmnopq", 0, {"abc defghijk~", "~lmnopq"}},
        {"abcdefghijklmnop", 0, {"abcdefghijkl~", "~mnop"}},
        // the cut character that overflows stays on its line
        {"abcdefghijkl-x", 0, {"abcdefghijkl-", "x"}},
        {"a\tb", 0, {"a b"}},
        // the indent counts towards the 85 %: 20 + 70 < 102 splits, 40 + 70 does not
        {"abcdefg hijk", 20, {"abcdefg hi~", "~jk"}},
        {"abcdefg hijk", 40, {"abcdefg ", "hijk"}},
        // a character outside Windows-1252 is a letter, not a break
        {"abcdefg\xE4\xB8\xADhijk", 0, {"abcdefg\xE4\xB8\xADhijk"}},
        {"abcdefghij\xE4\xB8\xADhijk", 0, {"abcdefghij\xE4\xB8\xADh~", "~ijk"}},
    };
    // Every line, continuations included, must start at the margin plus the indent, 15 + xTab.
    for (const auto& c : cas) {
        FeuilleEnregistree page;
        FeuilleInfos feuille(page, Etroite);
        feuille.PrintString(c.texte, c.xTab, false);
        // In the multi-byte case, the character takes a single character's width. Ten letters, it
        // and "h" fill the 12 places before the split.
        EXPECT_EQ(page.Lignes(), c.lignes) << c.texte;
        for (const auto& t : page.textes)
            EXPECT_EQ(t.x, 15 + c.xTab) << c.texte;
    }
}

TEST(FeuilleInfos, CutCharactersFollowTheirWindows1252Codes)
{
    const struct {
        char32_t caractere;
        bool coupe;
    } cas[] = {
        {U' ', true},      {U'/', true},       {U'0', false},      {U'9', false},     {U':', true},
        {U'?', true},      {U'@', false},      {U'Z', false},      {U'[', true},      {U'`', true},
        {U'a', false},     {U'z', false},      {U'{', true},       {U'\u20AC', true},  // 128
        {U'\u2030', true},  // 137
        {U'\u0160', false}, // 138
        {U'\u0090', false}, // 144
        {U'\u2018', true},  // 145
        {U'\u2122', true},  // 153
        {U'\u0161', false}, // 154
        {U'\u00A2', false}, // 162
        {U'\u00A3', true},  // 163
        {U'\u00BF', true},  // 191
        {U'\u00C0', false}, // 192
        {U'\u00FF', false}, // 255
        {U'\t', true},      {U'\u4E2D', false}, {U'\U0001F600', false},
    };
    // Cases above 127 are judged by their Windows-1252 code, shown beside each. A character with
    // no such code is never a cut character.
    for (const auto& c : cas)
        EXPECT_EQ(IsCutChar(c.caractere), c.coupe) << static_cast<uint32_t>(c.caractere);
}

TEST(FeuilleInfos, ListAlignsValuesAtTheWidestBoldTitle)
{
    FeuilleEnregistree page;
    FeuilleInfos feuille(page, {0, 0, 1000, 1000});
    // The empty title still takes a line and puts its value "x" in the value column. The empty
    // value beside "Nom" draws nothing.
    feuille.PrintListe({"Nom", "Adresse", ""}, {"", "l1\r\nl2\r\nl3", "x"});

    // "Adresse##" in bold: 9 x 12 = 108.
    const std::vector<FeuilleEnregistree::Texte> attendus{
        {100, 100, "Nom", 0, true, false},      {100, 121, "Adresse", 0, true, false},
        {208, 121, "l1", 0, false, false},      {208, 142, "l2", 0, false, false},
        {208, 163, "l3", 0, false, false},      {208, 184, "x", 0, false, false},
    };
    ASSERT_EQ(page.textes.size(), attendus.size());
    for (size_t i = 0; i < attendus.size(); ++i) {
        EXPECT_EQ(page.textes[i].x, attendus[i].x) << i;
        EXPECT_EQ(page.textes[i].y, attendus[i].y) << i;
        EXPECT_EQ(page.textes[i].texte, attendus[i].texte) << i;
        EXPECT_EQ(page.textes[i].gras, attendus[i].gras) << i;
    }
    // The position ends one line below the last value: 184 + 21.
    EXPECT_EQ(feuille.PositionLigne(), 205);
}

TEST(FeuilleInfos, PageBreakInsideAValueKeepsTheIndent)
{
    FeuilleEnregistree page;
    // Lines at 100, 121 and 142 fit above the bottom limit 150.
    FeuilleInfos feuille(page, {0, 0, 1000, 250});
    // The margin is 100 on a width of 1000, so the bottom is 0 + 250 - 100 = 150.
    ASSERT_EQ(feuille.Bas(), 150);
    // "3" takes the last line at 142. "4" would sit at 163, past 150, so it opens page 1 at y 100
    // and keeps the value column's x.
    feuille.PrintListe({"A", "B"}, {"1", "2\r\n3\r\n4"});

    const auto& t = page.textes;
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[2].texte, "B");
    EXPECT_EQ(t[2].page, 0);
    EXPECT_EQ(t[4].texte, "3");
    EXPECT_EQ(t[4].page, 0);
    EXPECT_EQ(t[5].texte, "4");
    EXPECT_EQ(t[5].page, 1);
    EXPECT_EQ(t[5].y, 100);
    EXPECT_EQ(t[5].x, t[4].x);
}

TEST(FeuilleInfos, TitleAtTheBottomLimitStaysAndItsValueBeginsTheNextPage)
{
    FeuilleEnregistree page;
    FeuilleInfos feuille(page, {0, 0, 1000, 250});
    // The four titles land at 100, 121, 142 and 163. "D" is drawn at 163 on page 0 even though it
    // is past the limit; only its value moves to the next page.
    feuille.PrintListe({"A", "B", "C", "D"}, {"1", "2", "3", "4"});
    const auto& t = page.textes;
    ASSERT_EQ(t.size(), 8u);
    EXPECT_EQ(t[6].texte, "D");
    EXPECT_EQ(t[6].page, 0);
    EXPECT_EQ(t[6].y, 163);
    EXPECT_EQ(t[7].texte, "4");
    EXPECT_EQ(t[7].page, 1);
    EXPECT_EQ(t[7].y, 100);
}

TEST(FeuilleInfos, TableOrderComesFromTwoSelectionSortPasses)
{
    std::vector<LigneTableau> lignes{{"A", "", 2, "", ""}, {"B", "", 2, "", ""}, {"C", "", 1, "", ""}};
    // Selection sort by exchange is not stable. After the reference pass the rows read A, B, C.
    // The face pass swaps C (face 1) to the front and gives C, B, A, so B now comes before A
    // although both have face 2.
    TrierTableau(lignes);
    EXPECT_EQ(lignes[0].Ref, "C");
    EXPECT_EQ(lignes[1].Ref, "B");
    EXPECT_EQ(lignes[2].Ref, "A");

    // References compare by code: capitals first, then "a", then "é" (233).
    std::vector<LigneTableau> casse{{"\xC3\xA9", "", 1, "", ""}, {"a", "", 1, "", ""}, {"B", "", 1, "", ""}, {"A", "", 1, "", ""}};
    TrierTableau(casse);
    EXPECT_EQ(casse[0].Ref, "A");
    EXPECT_EQ(casse[1].Ref, "B");
    EXPECT_EQ(casse[2].Ref, "a");
    EXPECT_EQ(casse[3].Ref, "\xC3\xA9");
}

TEST(FeuilleInfos, TableOrderIsThatOfTheLiteralPassesForAnyRows)
{
    // A fixed seed gives the same rows on every run. The references include duplicates, an empty
    // one and a non-ASCII one. Valeur holds each row's index, so rows can be told apart.
    std::mt19937 hasard(39);
    const std::vector<std::string> references{"R1", "R2", "r1", "C1", "", "\xC3\xA9", "R10"};
    std::uniform_int_distribution<size_t> tirage(0, references.size() - 1);
    std::uniform_int_distribution<int> face(1, 4);
    for (int taille : {0, 1, 2, 5, 30, 400}) {
        std::vector<LigneTableau> lignes;
        for (int i = 0; i < taille; ++i)
            lignes.push_back({references[tirage(hasard)], std::to_string(i), face(hasard), "", ""});
        // The two passes as written, each a quadratic selection sort by exchange.
        std::vector<LigneTableau> attendues = lignes;
        const auto passe = [&attendues](auto cle, auto avant) {
            // decltype does not evaluate attendues[0]; it only names the key type.
            // TriSelectionLitteral takes the keys and a comparison and yields the original
            // positions in their new order.
            std::vector<decltype(cle(attendues[0]))> cles;
            for (const LigneTableau& ligne : attendues)
                cles.push_back(cle(ligne));
            std::vector<LigneTableau> triees;
            for (const int64_t position : TriSelectionLitteral(cles, avant))
                triees.push_back(attendues[static_cast<size_t>(position)]);
            attendues = triees;
        };
        if (taille > 0) {
            // References are converted to Windows-1252 and compared as unsigned bytes, so codes
            // above 127 sort after ASCII.
            passe([](const LigneTableau& l) { return VersCp1252(l.Ref); },
                  [](const std::string& a, const std::string& b) {
                      return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
                          return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
                      });
                  });
            // The face pass runs second, over the order the reference pass left.
            passe([](const LigneTableau& l) { return l.Face; }, std::less<int>());
        }
        TrierTableau(lignes);
        ASSERT_EQ(lignes.size(), attendues.size());
        for (size_t i = 0; i < lignes.size(); ++i)
            EXPECT_EQ(lignes[i].Valeur, attendues[i].Valeur) << taille << " " << i;
    }
}

TEST(FeuilleInfos, TableColumnsFaceTextsAndRepeatedHeader)
{
    FeuilleEnregistree page;
    FeuilleInfos feuille(page, {0, 0, 1000, 250});  // three lines a page
    const TitresTableau titres{"Ref", "Valeur", "F", "Cat", "Type"};
    // Face 1 draws "1", 3 draws "1 CMS", 4 draws "2 CMS" and 7 draws nothing. Empty values are
    // skipped as well, so R4 gives four texts and R3 gives three.
    feuille.PrintTableau({{"R1", "10k", 3, "Resistances", "_R"},
                          {"R2", "1", 4, "C", "T"},
                          {"R3", "", 7, "C", "T"},
                          {"R4", "", 1, "C", "T"}},
                         titres);

    // Reference "Ref###" bold 72; value "Valeur###" bold 108; face: "F###"
    // bold 48, narrower than "2 CMS" (50), so "2 CMS###" 80; category
    // "Resistances###" 140 beats "Cat###" bold 72.
    const int colonnes[5] = {100, 172, 280, 360, 500};
    const auto& t = page.textes;
    // The texts come in blocks: header 5, R4 4 and R1 5 on page 0, then the repeated header 5, R2
    // 5 and R3 3 on page 1.
    ASSERT_EQ(t.size(), 5u + 4u + 5u + 5u + 5u + 3u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(t[static_cast<size_t>(i)].x, colonnes[i]) << i;
        EXPECT_TRUE(t[static_cast<size_t>(i)].gras);
        EXPECT_EQ(t[static_cast<size_t>(i)].y, 100);
    }
    // Sorted by face: 1 (R4), 3 (R1), 4 (R2), 7 (R3); face 7 has no text and
    // an empty value is not drawn.
    EXPECT_EQ(t[5].texte, "R4");
    EXPECT_EQ(t[6].texte, "1");
    EXPECT_EQ(t[9].texte, "R1");
    EXPECT_EQ(t[11].texte, "1 CMS");
    EXPECT_EQ(t[11].x, 280);
    // The third row would reach the limit: a new page with the header again.
    EXPECT_EQ(t[14].texte, "Ref");
    EXPECT_EQ(t[14].page, 1);
    EXPECT_EQ(t[14].y, 100);
    EXPECT_TRUE(t[14].gras);
    EXPECT_EQ(t[19].texte, "R2");
    EXPECT_EQ(t[19].y, 121);
    EXPECT_EQ(t[20].texte, "1");
    EXPECT_EQ(t[21].texte, "2 CMS");
    EXPECT_EQ(t.back().texte, "T");
    EXPECT_EQ(t.back().page, 1);
}
