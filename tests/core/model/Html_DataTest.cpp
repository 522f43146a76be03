/*
 * Checks Html_Data's file block. Reset followed by SauverFichier must give exactly the fixture's
 * bytes, and LireFichier on those bytes must give a default object and consume the whole block. A
 * changed object must also survive a round trip from save to read.
 */
#include "core/documents/DocumentFixtures.h"

#include "core/model/Html_Data.h"

#include <gtest/gtest.h>

TEST(Html_Data, ResetBlockIsTheHandWrittenOne)
{
    const std::string bloc = LireFixtureDocument("dossier-reset.txt");
    Html_Data donnees;
    // These fields are changed before Reset, so that Reset must restore them.
    donnees.Chk1_Projet = 0;
    donnees.Txt2_Comm = "x";
    donnees.Reset();
    EcrivainItems ecrivain;
    donnees.SauverFichier(ecrivain);
    EXPECT_EQ(ecrivain.Octets(), bloc);

    Html_Data lu;
    // These non-default values must be overwritten by reading, which shows that LireFichier sets
    // every field.
    lu.Opt4_Gan = true;
    lu.Sc4_EC = 7;
    LecteurItems lecteur(bloc);
    lu.LireFichier(lecteur);
    EXPECT_FALSE(lecteur.Echec());
    EXPECT_TRUE(lecteur.FinFichier());
    EXPECT_EQ(lu, Html_Data());
}

TEST(Html_Data, BlockFollowsTheFileOrderNotTheDeclaredOne)
{
    Html_Data donnees;
    donnees.Op3_Normal = false;  // declared after Txt3_Im2, stored as line 28
    donnees.Op3_Reel = true;
    // Quotes, commas, a backslash and line breaks inside the texts must come back unchanged.
    donnees.Txt2_Comm = "Première ligne, \"citée\"\r\nseconde";
    donnees.Txt5_CommPlus = "\r\n";
    donnees.Txt6_Emplacement = "C:\\Dossier";
    EcrivainItems ecrivain;
    donnees.SauverFichier(ecrivain);
    const std::string& octets = ecrivain.Octets();
    EXPECT_NE(octets.find("\r\n3\r\n1\r\n0\r\n#FALSE#\r\n#TRUE#\r\n1\r\n"), std::string::npos)
        << "Ld3_Angle, then Op3_Normal and Op3_Reel, then Chk3_CU1";

    Html_Data lu;
    LecteurItems lecteur(octets);
    lu.LireFichier(lecteur);
    EXPECT_FALSE(lecteur.Echec());
    EXPECT_EQ(lu, donnees);
}
