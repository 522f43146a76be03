/*
 * Tests the "TOBRIK" header line that opens each file. VersionFichier gives the current version of
 * a kind, EnteteFichier writes the line, and LireEnteteFichier reads it back, returning the
 * version or -1 and raising at most one message box. What the reader accepts depends on the three
 * flags of ControleEntete; the four named sets below are the combinations these tests use. Lire
 * runs one read with a fresh recording box and returns the version together with the calls made.
 */
#include "core/documents/EnteteFichier.h"
#include "core/documents/VersionFichier.h"
#include "core/language/Langue.h"
#include "support/BoiteMessageEnregistree.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Resultat {
    int version;
    std::vector<BoiteMessageEnregistree::Appel> appels;
};

Resultat Lire(const std::string& octets, std::string_view sorte, ControleEntete controle,
              const Langue& langue = Langue())
{
    LecteurItems lecteur(octets);
    BoiteMessageEnregistree boite;
    const int version = LireEnteteFichier(lecteur, sorte, controle, langue, boite);
    return {version, boite.appels};
}

// Document refuses KRB 3 where Reglages accepts it, and Bibliotheque refuses LND 1, below its
// current 2, where Reglages accepts it. Recherche, with no flag set, accepts any well-formed
// version and stays silent on damage.
constexpr ControleEntete Document{true, false, true};
constexpr ControleEntete Bibliotheque{true, true, true};
constexpr ControleEntete Reglages{false, false, true};
constexpr ControleEntete Recherche{false, false, false};

} // namespace

TEST(VersionFichier, CurrentVersionOfEachKind)
{
    // The kind's case does not matter; an unknown kind, the empty one and a longer name all give
    // 0.
    const std::pair<const char*, int> cas[] = {{"KRB", 2}, {"krb", 2}, {"KRT", 1}, {"DAT", 1}, {"dip", 1},
                                               {"lnd", 2}, {"WSP", 1}, {"TXT", 0}, {"", 0},    {"KRBX", 0}};
    for (const auto& [sorte, version] : cas)
        EXPECT_EQ(VersionFichier(sorte), version) << sorte;
}

TEST(EnteteFichier, WritesTheKindInCapitalsAndItsVersion)
{
    EcrivainItems ecrivain;
    // With no version given, the current one (2 for KRB) is written and the kind is put in
    // capitals; an explicit 1 is written as given.
    EnteteFichier(ecrivain, "krb");
    EnteteFichier(ecrivain, "KRB", 1);
    EXPECT_EQ(ecrivain.Octets(), "\"TOBRIK\",\"KRB\",2\r\n\"TOBRIK\",\"KRB\",1\r\n");
}

TEST(LireEnteteFichier, VersionsAcceptedOrRefusedByTheCallersFlags)
{
    struct Cas {
        std::string octets;
        const char* sorte;
        ControleEntete controle;
        int attendu;
        std::string boite; // text of the box shown, empty for none
    };
    // The expected box text is a key, the kind in capitals, then a key, because an empty Langue
    // returns the keys; a lowercase kind in the file still matches "KRB".
    const Cas cas[] = {
        {"\"TOBRIK\",\"KRB\",2\r\n", "KRB", Document, 2, ""},
        {"\"TOBRIK\",\"KRB\",1\r\n", "KRB", Document, 1, ""},
        {"\"TOBRIK\",\"KRB\",3\r\n", "KRB", Document, -1, "VF_TropRecent1KRBVF_TropRecent2"},
        {"\"TOBRIK\",\"KRB\",3\r\n", "KRB", Reglages, 3, ""},
        {"\"TOBRIK\",\"krb\",2\r\n", "KRB", Document, 2, ""},
        {"\"TOBRIK\",\"KRT\",1\r\n", "KRT", Bibliotheque, 1, ""},
        {"\"TOBRIK\",\"KRT\",2\r\n", "KRT", Bibliotheque, -1, "VF_TropRecent1KRTVF_TropRecent2"},
        {"\"TOBRIK\",\"DAT\",2\r\n", "DAT", Bibliotheque, -1, "VF_TropRecent1DATVF_TropRecent2"},
        {"\"TOBRIK\",\"DIP\",2\r\n", "DIP", Bibliotheque, -1, "VF_TropRecent1DIPVF_TropRecent2"},
        {"\"TOBRIK\",\"LND\",1\r\n", "LND", Bibliotheque, -1, "VF_TropVielle1LNDVF_TropVielle2"},
        {"\"TOBRIK\",\"LND\",1\r\n", "LND", Reglages, 1, ""},
        {"\"TOBRIK\",\"LND\",3\r\n", "LND", Reglages, 3, ""},
        {"\"TOBRIK\",\"WSP\",1\r\n", "WSP", Reglages, 1, ""},
        {"\"TOBRIK\",\"KRT\",5\r\n", "KRT", Recherche, 5, ""},
        {"\"TOBRIK\",\"KRB\",1\r\n", "KRB", Recherche, 1, ""},
    };
    for (const Cas& c : cas) {
        const Resultat resultat = Lire(c.octets, c.sorte, c.controle);
        EXPECT_EQ(resultat.version, c.attendu) << c.octets;
        if (c.boite.empty()) {
            EXPECT_TRUE(resultat.appels.empty()) << c.octets;
        } else {
            ASSERT_EQ(resultat.appels.size(), 1u) << c.octets;
            EXPECT_EQ(resultat.appels[0].texte, c.boite);
            EXPECT_EQ(resultat.appels[0].titre, "VF_T");
            EXPECT_EQ(resultat.appels[0].boutons, BoutonsMessage::OK);
        }
    }
}

TEST(LireEnteteFichier, DamagedHeadersAreRefused)
{
    // Each of these is refused with -1: a wrong case in the signature, another kind, a missing or
    // non-numeric version, versions below 1 or beyond an Integer, and broken quoting.
    const std::string damaged[] = {
        "",
        "\"tobrik\",\"KRB\",2\r\n",   // the signature's case counts
        "\"TOBRIK\",\"KRT\",2\r\n",   // another kind
        "\"TOBRIK\",\"KRB\"\r\n",     // no version
        "\"TOBRIK\",\"KRB\",abc\r\n", // a version that is not a number
        "\"TOBRIK\",\"KRB\",0\r\n",   // below 1: no version ever written
        "\"TOBRIK\",\"KRB\",-3\r\n",
        "\"TOBRIK\",\"KRB\",70000\r\n", // does not fit an Integer
        "\"TOBRIK,KRB,2\r\n",           // unterminated quote
        "TOBRIKKRB2",
    };
    for (const std::string& octets : damaged) {
        const Resultat signale = Lire(octets, "KRB", Document);
        EXPECT_EQ(signale.version, -1) << octets;
        ASSERT_EQ(signale.appels.size(), 1u) << octets;
        EXPECT_EQ(signale.appels[0].texte, "VF_Corrompu1KRBVF_Corrompu2");
        EXPECT_EQ(signale.appels[0].titre, "VF_T");

        // The same bytes under Recherche give -1 with no box.
        const Resultat muet = Lire(octets, "KRB", Recherche);
        EXPECT_EQ(muet.version, -1) << octets;
        EXPECT_TRUE(muet.appels.empty()) << octets;
    }
}

TEST(LireEnteteFichier, MessagesComeFromTheLoadedLanguage)
{
    Langue langue;
    // Texts are looked up under "ModuleTobrik"; the box text is the two texts placed around the
    // kind.
    auto& messages = langue.TextesMessages["ModuleTobrik"];
    messages["VF_TropRecent1"] = "Ce fichier ";
    messages["VF_TropRecent2"] = " est trop récent.";
    messages["VF_T"] = "Version";
    const Resultat resultat = Lire("\"TOBRIK\",\"KRB\",3\r\n", "KRB", Document, langue);
    ASSERT_EQ(resultat.appels.size(), 1u);
    EXPECT_EQ(resultat.appels[0].texte, "Ce fichier KRB est trop récent.");
    EXPECT_EQ(resultat.appels[0].titre, "Version");
}

TEST(LireEnteteFichier, LeavesTheReaderAfterTheHeader)
{
    LecteurItems lecteur("\"TOBRIK\",\"KRB\",2\r\n12\r\n");
    BoiteMessageEnregistree boite;
    EXPECT_EQ(LireEnteteFichier(lecteur, "KRB", Document, Langue(), boite), 2);
    // After the header is read, the next item is the count that follows the header line.
    EXPECT_EQ(lecteur.LireCompte(), 12);
}
