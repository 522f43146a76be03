/*
 * Tests the readers of typed-in numbers. LireNombreEnTete takes the number at the head of a text,
 * passing over blanks within it and accepting exponents and &H/&O forms. It reports whether a
 * number was found and whether it took the whole text. The bounded Int16 readers round and fold
 * that value into each field's range. LireReel and LireReelComplet read decimals with the regional
 * separator tried first.
 */
#include "core/common/NombreEnTete.h"
#include "core/common/NombresSaisis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

struct CasEntier {
    std::string texte;
    int attendu;
};

// Runs one of the Int16 readers on each text and puts the text in any failure message.
void Verifier(int16_t (*lecteur)(std::string_view), const std::vector<CasEntier>& cas)
{
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(lecteur(texte), attendu) << '"' << texte << '"';
}

} // namespace

TEST(NombreEnTete, LeadingNumberRules)
{
    struct Cas {
        std::string texte;
        double valeur;
        bool trouve;
    };
    // Traced: blank, tab and LF inside are ignored, but CR ends the number (1\r2 gives 1). A
    // second dot ends it too. d acts as an exponent like e (2d2 gives 200), and an exponent with
    // no digits is dropped (1e gives 1). &O8 has no octal digit, so nothing is found. &H1G stops
    // at G. 1e-400 underflows to 0 yet counts as found.
    const std::vector<Cas> cas{
        {"12 3", 123, true},      {"1\t2\n3", 123, true},  {"1\r2", 1, true},     {"45abc", 45, true},
        {"abc", 0, false},        {"", 0, false},          {".", 0, false},       {"-", 0, false},
        {".5", 0.5, true},        {"-.5", -0.5, true},     {"+7", 7, true},       {"- 5", -5, true},
        {"1..2", 1, true},        {"1e3", 1000, true},     {"1 e 3", 1000, true}, {"1E-2", 0.01, true},
        {"2d2", 200, true},       {"1e", 1, true},         {"1e+", 1, true},      {"+-5", 0, false},
        {"&H10", 16, true},       {"&hFf", 255, true},     {"&O17", 15, true},    {"&o8", 0, false},
        {"&H", 0, false},         {"&X1", 0, false},       {"&H1G", 1, true},     {"1e-400", 0, true},
    };
    for (const auto& [texte, valeur, trouve] : cas) {
        const NombreEnTete nombre = LireNombreEnTete(texte);
        EXPECT_EQ(nombre.trouve, trouve) << '"' << texte << '"';
        EXPECT_DOUBLE_EQ(nombre.valeur, valeur) << '"' << texte << '"';
    }
    // Overflow gives a signed infinity rather than a failure, even from 400 nines or a huge
    // exponent, and 400 zeros after the point underflow to 0.
    EXPECT_EQ(LireNombreEnTete("1e400").valeur, INFINITY);
    EXPECT_EQ(LireNombreEnTete("-1e400").valeur, -INFINITY);
    EXPECT_EQ(LireNombreEnTete(std::string(400, '9')).valeur, INFINITY);
    EXPECT_EQ(LireNombreEnTete("0." + std::string(400, '0') + "1").valeur, 0.0);
    EXPECT_EQ(LireNombreEnTete("1e99999999999999999999999").valeur, INFINITY);
}

// Whether the number took the whole text, blanks aside: anything after it,
// however far, leaves the number as it is but not whole.
TEST(NombreEnTete, TheNumberTakesTheWholeTextOrNot)
{
    // Trailing blanks keep a number whole, but anything else after it does not. &O18 stops at the
    // 8, so it is not whole.
    const struct {
        std::string texte;
        bool complet;
    } cas[] = {
        {"12", true},   {" 1 2\t\n", true}, {"12x", false},          {"12 x", false},
        {"1e5", true},  {"1.5.", false},    {"&H1F", true},          {"&H1F z", false},
        {"&O17", true}, {"&O18", false},    {"5" + std::string(100, ' ') + "z", false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(LireNombreEnTete(c.texte).complet, c.complet) << '"' << c.texte << '"';
}

TEST(NombresSaisis, LireAngleKeepsTheSignOfTheRemainder)
{
    // Traced: 370 gives 10, and -390 gives -30, since the remainder keeps the sign. 1e3 gives 1000
    // - 2*360 = 280, and 1e12 leaves 280 too. 359.5 rounds to 360 and so gives 0, and halves go to
    // even (2.5 gives 2). Infinities give 0.
    Verifier(LireAngle, {{"370", 10}, {"-30", -30}, {"-390", -30}, {"720", 0}, {"12 3", 123}, {"45abc", 45},
                         {"abc", 0}, {"", 0}, {"&H10", 16}, {"1e3", 280}, {"2.5", 2}, {"3.5", 4},
                         {"359.5", 0}, {"-0.4", 0}, {"1e12", 280}, {"1e400", 0}, {"-1e400", 0}});
}

TEST(NombresSaisis, LireLargeurPisteStaysBetween9And1000)
{
    // Out-of-range widths are not simply clamped: 8 gives 9, but 1001 gives 9 and 2000 gives 999.
    // A negative width loses its sign, and text gives 9.
    Verifier(LireLargeurPiste, {{"8", 9}, {"1000", 1000}, {"1001", 9}, {"2000", 999}, {"-20", 20},
                                {"abc", 9}, {"10.5", 10}, {"11.5", 12}, {"1000.5", 1000}, {"1e400", 9}});
}

TEST(NombresSaisis, BoundedIntegersTestTheBoundBeforeRounding)
{
    // 29999.5 lies inside the bound, so it passes and only then rounds to 30000. 30000 itself is
    // out and gives 100, as does infinity.
    Verifier(LireEntierBorne, {{"29999.5", 30000}, {"30000", 100}, {"-29999", -29999}, {"-29999.5", -30000},
                               {"-30000", 100}, {"abc", 0}, {"0.5", 0}, {"1.5", 2}, {"-2.5", -2}, {"1e400", 100}});
    // The positive reader uses the magnitude: -12 gives 12 and -29999.5 gives 30000.
    Verifier(LireEntierPositifBorne, {{"-12", 12}, {"-30000", 100}, {"-29999.5", 30000}, {"29999.4", 29999},
                                      {"30000", 100}, {"-2.5", 2}, {"abc", 0}});
}

TEST(NombresSaisis, LireReelTriesTheRegionalFormatFirst)
{
    struct Cas {
        std::string texte;
        std::string separateur;
        double attendu;
    };
    // With a comma separator "1,5" gives 1.5, and the dot form 1.5 still reads. With a dot
    // separator the comma ends the number, giving 1. inf and nan give 0, and with no separator
    // "2,5" gives 2.
    const std::vector<Cas> cas{
        {"1,5", ",", 1.5},    {"1,5", ".", 1},         {"-1,5e2", ",", -150}, {"1.5", ",", 1.5},
        {" 2.25 ", ".", 2.25}, {"+3", ".", 3},          {"12 3", ".", 123},    {"45abc", ".", 45},
        {"&H10", ".", 16},    {"abc", ".", 0},         {"inf", ".", 0},       {"nan", ".", 0},
        {"1e3", ".", 1000},   {"", ".", 0},            {"2,5", "", 2},
    };
    for (const auto& [texte, separateur, attendu] : cas)
        EXPECT_DOUBLE_EQ(LireReel(texte, separateur), attendu) << '"' << texte << "\" with '" << separateur << "'";
}

TEST(NombresSaisis, LireReelCompletTakesOneWholeNumberOrNothing)
{
    struct Cas {
        std::string texte;
        std::string separateur;
        std::optional<double> attendu;
    };
    // Nothing unless one finite number takes the whole text. So 45abc, blanks, 1e999, inf and &H10
    // all fail, and so does 1,000.5, which neither separator reads whole.
    const std::vector<Cas> cas{
        {"1,5", ",", 1.5},  {"1.5", ",", 1.5},          {"1,5", ".", std::nullopt}, {" 2.25 ", ".", 2.25},
        {"+3", ".", 3},     {"45abc", ".", std::nullopt}, {"", ".", std::nullopt},  {"  ", ",", std::nullopt},
        {"-0.5", ".", -0.5}, {"1e999", ".", std::nullopt}, {"inf", ".", std::nullopt}, {"&H10", ".", std::nullopt},
        {"1,000.5", ",", std::nullopt},
    };
    for (const auto& [texte, separateur, attendu] : cas)
        EXPECT_EQ(LireReelComplet(texte, separateur), attendu) << '"' << texte << "\" with '" << separateur << "'";
}
