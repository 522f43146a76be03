/*
 * Checks the text helpers that clean a text for a quoted item and that strip folders from a path,
 * taking backslash, slash and colon as separators.
 */
#include "core/common/Texte.h"

#include <gtest/gtest.h>

#include <string>

TEST(Texte, NettoyerTexteMakesATextSafeForAQuotedItem)
{
    // Quotes become apostrophes and CR and LF each become a space, hence the two spaces; tabs
    // stay.
    EXPECT_EQ(NettoyerTexte("a\"b\r\nc\td"), "a'b  c\td");
    EXPECT_EQ(NettoyerTexte(std::string("x\0y\nz", 5)), "x y z");
    EXPECT_EQ(NettoyerTexte("Référence 'R1', 100€"), "Référence 'R1', 100€");
    EXPECT_EQ(NettoyerTexte(""), "");
}

TEST(Texte, NomFichierSansChemin)
{
    struct Cas {
        std::string chemin;
        std::string avec;
        std::string sans;
    };
    // Only the last dot of the bare name marks the extension: "a.b/c" keeps "c" because that dot
    // lies in a folder name, and ".krb" leaves nothing.
    const Cas cas[] = {
        {"C:\\a\\b.c.krb", "b.c.krb", "b.c"},
        {"readme", "readme", "readme"},
        {"dir/.krb", ".krb", ""},
        {"C:x.krb", "x.krb", "x"},
        {"a.b/c", "c", "c"},
        {"/home/u/carte.KRB", "carte.KRB", "carte"},
        {"dossier\\", "", ""},
        {"", "", ""},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(NomFichierSansChemin(c.chemin, true), c.avec) << c.chemin;
        EXPECT_EQ(NomFichierSansChemin(c.chemin, false), c.sans) << c.chemin;
    }
}

TEST(Texte, NomFichierLangueIsTheBareFileName)
{
    EXPECT_EQ(NomFichierLangue("C:\\Programmes\\Tobrik\\TobrikFR.LNG"), "TobrikFR.LNG");
    EXPECT_EQ(NomFichierLangue("/opt/tobrik/TobrikEN.LNG"), "TobrikEN.LNG");
    EXPECT_EQ(NomFichierLangue("TobrikEN.LNG"), "TobrikEN.LNG");
}
