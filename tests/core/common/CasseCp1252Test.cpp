/*
 * Checks case mapping limited to code page 1252. Majuscules and Minuscules change only letters
 * whose two cases both exist in that code page, and EgalSansCasse and ComparerSansCasse compare
 * character by character. Bytes that are not valid UTF-8 are kept as they are.
 * TrouverFichierSansCasse uses the same folding to find a file on disk.
 */
#include "core/common/CasseCp1252.h"

#include "core/common/CodePage1252.h"
#include "core/common/FichierSansCasse.h"
#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <string>

TEST(CasseCp1252, LettersWithTwoCases)
{
    const struct {
        const char* petite;
        const char* capitale;
    } paires[] = {
        {"a", "A"}, {"z", "Z"}, {"à", "À"}, {"é", "É"}, {"ç", "Ç"}, {"ö", "Ö"}, {"ø", "Ø"},
        {"þ", "Þ"}, {"š", "Š"}, {"œ", "Œ"}, {"ž", "Ž"}, {"ÿ", "Ÿ"},
    };
    for (const auto& p : paires) {
        EXPECT_EQ(Majuscules(p.petite), p.capitale) << p.petite;
        EXPECT_EQ(Minuscules(p.capitale), p.petite) << p.capitale;
        EXPECT_TRUE(EgalSansCasse(p.petite, p.capitale)) << p.petite;
    }
    // One case only: they stay as they are and match only themselves.
    for (const char* seul : {"ß", "µ", "×", "÷", "ª", "º", "@", "[", "`", "{", "€", "Ω"}) {
        EXPECT_EQ(Majuscules(seul), seul) << seul;
        EXPECT_EQ(Minuscules(seul), seul) << seul;
    }
    EXPECT_FALSE(EgalSansCasse("×", "÷"));
    EXPECT_FALSE(EgalSansCasse("ß", "ÿ"));
    EXPECT_FALSE(EgalSansCasse("@", "`"));
}

TEST(CasseCp1252, EveryCharacterOfTheCodePageKeepsItsCasesInsideIt)
{
    int paires = 0;
    for (int octet = 0; octet < 256; ++octet) {
        const std::string caractere = DepuisCp1252(std::string(1, static_cast<char>(octet)));
        const std::string capitale = Majuscules(caractere);
        // The capital must itself encode into the code page and come back unchanged, so case
        // mapping never produces a character the code page lacks.
        EXPECT_EQ(DepuisCp1252(VersCp1252(capitale)), capitale) << octet;
        // Lowering and raising again must give back the same capital, including for characters
        // that have one case only.
        EXPECT_EQ(Majuscules(Minuscules(capitale)), capitale) << octet;
        if (capitale != caractere) {
            ++paires;
            EXPECT_EQ(Minuscules(capitale), caractere) << octet;
        }
    }
    // The count covers 26 unaccented letters, 30 accented letters from à to þ without ÷, and 4
    // others: 60 characters whose capital differs.
    EXPECT_EQ(paires, 26 + 30 + 4) << "a-z, à-þ but ÷, š œ ž ÿ";
}

TEST(CasseCp1252, TextsCompareCharacterByCharacter)
{
    EXPECT_TRUE(EgalSansCasse("RÉSISTANCES", "Résistances"));
    EXPECT_TRUE(EgalSansCasse("Œuvre ÉTÉ", "œUVRE été"));
    EXPECT_FALSE(EgalSansCasse("Résistances", "Resistances"));
    EXPECT_FALSE(EgalSansCasse("krb", "KRBX"));
    EXPECT_EQ(Majuscules("Résistance 1/4 W, 10 µF"), "RÉSISTANCE 1/4 W, 10 µF");
    EXPECT_EQ(Minuscules("OPEN_NOKRT"), "open_nokrt");

    EXPECT_LT(ComparerSansCasse("abc", "ABD"), 0);
    EXPECT_GT(ComparerSansCasse("b", "A"), 0);
    // A text that is a prefix of the other sorts first, even when the two differ in case.
    EXPECT_LT(ComparerSansCasse("ab", "AB_"), 0);
    EXPECT_EQ(ComparerSansCasse("ÉCRAN", "écran"), 0);
    EXPECT_LT(ComparerSansCasse("Zèbre", "Écran"), 0) << "by code point: É after Z";

    // Bytes that are not UTF-8 (a file name written in Latin-1) are kept and
    // equal only themselves.
    const std::string latin1 = "caf\xE9";
    EXPECT_EQ(Majuscules(latin1), "CAF\xE9");
    EXPECT_FALSE(EgalSansCasse(latin1, "caf\xC9"));
    EXPECT_FALSE(EgalSansCasse(latin1, "caf\xE8"));
    EXPECT_FALSE(EgalSansCasse(latin1, "café"));
    EXPECT_TRUE(EgalSansCasse(latin1, "CAF\xE9"));
}

TEST(CasseCp1252, FileLookupFoldsAccentedLetters)
{
    DossierTemporaire dossier;
    const auto ete = dossier.Ecrire("été.krt", "");
    // É folds to é, so ÉTÉ.KRT finds été.krt; unaccented ete.krt does not, because accents are
    // never removed.
    EXPECT_EQ(TrouverFichierSansCasse(dossier.Chemin(), "ÉTÉ.KRT"), ete);
    EXPECT_EQ(TrouverFichierSansCasse(dossier.Chemin(), "ete.krt"), dossier.Chemin() / "ete.krt")
        << "not found: the exact path, which does not exist";
}
