/*
 * Checks the length-prefixed text item: the character count on one line, then the raw text, then a
 * line end, so commas, quotes and line breaks need no escaping. The reader gets the text back by
 * reading exactly that many characters. The tests pin the exact bytes written, the 0..32767 count
 * range, the Windows-1252 counting of accented letters and the way damaged counts fail.
 */
#include "core/common/TexteBrut.h"

#include <gtest/gtest.h>

#include <string>

TEST(TexteBrut, HoldsCommasQuotesAndLineBreaks)
{
    const std::string texte = "a, \"b\"\r\nc\n";
    EcrivainItems ecrivain;
    EcrireTexteBrut(ecrivain, texte);
    EcrireTexteBrut(ecrivain, "");
    ecrivain.Ecrire(int16_t{7});
    // The 10 counts a, comma, space, two quotes, b, CR, LF, c and LF; the CRLF after the text
    // closes the item even though the text itself ends in LF.
    EXPECT_EQ(ecrivain.Octets(), "10\r\na, \"b\"\r\nc\n\r\n0\r\n\r\n7\r\n");

    LecteurItems lecteur(ecrivain.Octets());
    EXPECT_EQ(LireTexteBrut(lecteur), texte);
    EXPECT_EQ(LireTexteBrut(lecteur), "");
    EXPECT_EQ(lecteur.LireEntier(), 7);
    EXPECT_FALSE(lecteur.Echec());
}

TEST(TexteBrut, LengthCountsWindows1252Characters)
{
    EcrivainItems ecrivain;
    EcrireTexteBrut(ecrivain, "Référence");
    // Nine characters make nine bytes on disk, one byte for each accented letter.
    EXPECT_EQ(ecrivain.Octets(), "9\r\nR\xE9" "f\xE9rence\r\n");
    LecteurItems lecteur(ecrivain.Octets());
    EXPECT_EQ(LireTexteBrut(lecteur), "Référence");
}

TEST(TexteBrut, LongestTextIs32767Characters)
{
    // 32767 accented letters take twice as many bytes in memory but fit.
    std::string texte;
    for (int i = 0; i < 32767; ++i)
        texte += "é";
    EcrivainItems ecrivain;
    EcrireTexteBrut(ecrivain, texte);
    EXPECT_FALSE(ecrivain.EnErreur());
    LecteurItems lecteur(ecrivain.Octets());
    EXPECT_EQ(LireTexteBrut(lecteur), texte);

    EcrivainItems tropLong;
    // The limit is on characters: 32768 plain letters are refused, though they take fewer bytes
    // than the 65534 of the text accepted above.
    EcrireTexteBrut(tropLong, std::string(32768, 'x'));
    EXPECT_EQ(tropLong.Erreur(), ErreurEcriture::CompteTropGrand);
}

TEST(TexteBrut, DamagedLengthsFailCleanly)
{
    const struct {
        const char* octets;
        EchecLecture raison;
    } cas[] = {
        {"-1\r\n\r\n", EchecLecture::CompteInvalide},
        {"40000\r\nabc\r\n", EchecLecture::CompteInvalide},
        {"2147483647\r\nabc\r\n", EchecLecture::CompteInvalide},
        {"10\r\nabc\r\n", EchecLecture::FinFichier},
        {"abc\r\n", EchecLecture::PasUnNombre},
        {"", EchecLecture::FinFichier},
    };
    // Each damaged input yields an empty text and its reason; "10" with only five bytes left runs
    // off the end instead of returning a short text.
    for (const auto& c : cas) {
        LecteurItems lecteur(c.octets);
        EXPECT_EQ(LireTexteBrut(lecteur), "") << c.octets;
        EXPECT_EQ(lecteur.Raison(), c.raison) << c.octets;
    }
    // The last text of a file may lack its closing line end.
    LecteurItems sansFin("3\r\nabc");
    EXPECT_EQ(LireTexteBrut(sansFin), "abc");
    EXPECT_FALSE(sansFin.Echec());
}
