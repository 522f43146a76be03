/*
 * Checks how operator settings are read: LireOctetsParametresOperateur turns raw bytes into
 * key/value pairs, reached through Valeur and Valeurs, and LireParametresOperateur reads the file
 * NomFichierParametresOperateur from a folder, including the folder shipped in TOBRIK_DATA_DIR.
 */
#include "core/common/ParametresOperateur.h"

#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

TEST(ParametresOperateurTest, ReadsKeysAndValuesWhateverTheLineEndsAndSpaces)
{
    // The input mixes CRLF and LF endings, ends on a line with no ending, and has a leading tab,
    // comment lines starting with '#' or ';', a line with no '=' and a line with an empty key;
    // only the '=' lines that have a key are kept.
    const ParametresOperateur p = LireOctetsParametresOperateur("# comment = not a value\r\n"
                                                                "; another = neither\r\n"
                                                                "AdresseManuels = http://a.example/x=1 \r\n"
                                                                "\tAdresseAuteur=http://b.example\n"
                                                                "no sign on this line\r\n"
                                                                " = value without a key\r\n"
                                                                "BoutonChiffre =\r\n"
                                                                "Nom = Andr\xe9\r\n"
                                                                "AdresseAuteur = http://c.example");
    EXPECT_EQ(p.Valeur(CleAdresseManuels), "http://a.example/x=1") << "only the first '=' splits";
    EXPECT_EQ(p.Valeur(CleAdresseAuteur), "http://c.example") << "the last of two values holds";
    EXPECT_EQ(p.Valeur(CleBoutonChiffre), "");
    // The single byte 0xE9 must come back as a two-byte UTF-8 sequence, so values are converted as
    // they are read.
    EXPECT_EQ(p.Valeur("Nom"), "Andr\xc3\xa9") << "the file is Windows-1252";
    EXPECT_EQ(p.Valeur("adressemanuels"), "") << "keys keep their case";
    // Four keys remain: the duplicate AdresseAuteur counts once, and BoutonChiffre counts even
    // though its value is empty.
    EXPECT_EQ(p.Valeurs.size(), 4u);
}

TEST(ParametresOperateurTest, AMissingFileOrAFolderInItsPlaceGivesNoValues)
{
    DossierTemporaire dossier;
    EXPECT_TRUE(LireParametresOperateur(dossier.Chemin()).Valeurs.empty());
    // A folder standing at the file's name reads as no values rather than as a failure.
    std::filesystem::create_directory(dossier.Chemin() / NomFichierParametresOperateur);
    EXPECT_TRUE(LireParametresOperateur(dossier.Chemin()).Valeurs.empty());
}

TEST(ParametresOperateurTest, TheShippedFileHoldsEveryAddressUnderExampleDomains)
{
    const ParametresOperateur p = LireParametresOperateur(TOBRIK_DATA_DIR);
    for (std::string_view cle : {CleAdresseManuels, CleAdresseAuteur, CleAdressePaiement}) {
        const std::string adresse = p.Valeur(cle);
        EXPECT_NE(adresse.find(".example"), std::string::npos) << cle << ": " << adresse;
    }
    EXPECT_FALSE(p.Valeur(CleBoutonChiffre).empty());
    // A stray CR here would show that line ends were not trimmed from the shipped file.
    EXPECT_EQ(p.Valeur(CleBoutonChiffre).find_first_of("\r\n"), std::string::npos);
}
