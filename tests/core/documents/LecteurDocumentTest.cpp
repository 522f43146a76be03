/*
 * Checks LireDocument against document fixtures. A version 2 file read with the fixture types must
 * give every object kind, and EcrireDocument must write it back byte for byte; its older-format
 * output must match the version 1 fixture. Refused headers and damaged bodies each raise one
 * message titled VF_T and give an empty document. Components of unknown type are dropped and
 * listed apart. Lire gathers the result along with the message box calls, Ecrire checks that the
 * writer stayed free of errors, and Remplacer edits one spot of a fixture to build each bad case.
 */
#include "DocumentFixtures.h"

#include "core/documents/EcrivainDocument.h"
#include "core/documents/LecteurDocument.h"
#include "core/language/Langue.h"
#include "support/BoiteMessageEnregistree.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Pairs the read result with the boxes it raised, so tests can bind both at once.
struct Lecture {
    LectureDocument resultat;
    std::vector<BoiteMessageEnregistree::Appel> appels;
};

Lecture Lire(const std::string& octets, const Liste<TypeCompo>& types = TypesFixtures())
{
    BoiteMessageEnregistree boite;
    LectureDocument resultat = LireDocument(octets, types, Langue(), boite);
    return {std::move(resultat), boite.appels};
}

std::string Ecrire(const DocumentCircuit& document, bool ancienFormat)
{
    EcrivainItems ecrivain;
    // ancienFormat set to true writes the version 1 layout.
    EcrireDocument(ecrivain, document, ancienFormat);
    EXPECT_FALSE(ecrivain.EnErreur());
    return ecrivain.Octets();
}

std::string Remplacer(std::string texte, const std::string& avant, const std::string& apres)
{
    const size_t position = texte.find(avant);
    EXPECT_NE(position, std::string::npos) << avant;
    // A pattern that is not found fails the test but returns the text unchanged, so the case still
    // runs.
    return position == std::string::npos ? texte : texte.replace(position, avant.size(), apres);
}

} // namespace

TEST(LecteurDocument, ReadsEveryObjectKindAndWritesItBackByteForByte)
{
    const std::string fixture = LireFixtureDocument("document-v2.krb");
    const Liste<TypeCompo> types = TypesFixtures();
    // The types are kept so that a component's type can be checked as the very object held in the
    // list.
    const auto [lecture, appels] = Lire(fixture, types);
    ASSERT_EQ(lecture.Issue, IssueLecture::Lu);
    EXPECT_TRUE(appels.empty());
    EXPECT_TRUE(lecture.ComposantsInconnus.empty());
    EXPECT_EQ(lecture.Version, 2);
    const DocumentCircuit& document = lecture.Document;

    EXPECT_EQ(document.InfosCircuit.Auteur, "Jean Dupré");
    EXPECT_EQ(document.InfosCircuit.Adresse, "1 rue, Paris");
    EXPECT_EQ(document.InfosCircuit.C_Nom, "Ligne 1\r\nLigne \"2\", fin");
    EXPECT_EQ(document.InfosCircuit.C_Typ, "");

    ASSERT_EQ(document.Liste_Composant.size(), 3u);
    const Composant& strap = *document.Liste_Composant[1];
    EXPECT_EQ(strap.typec, types[1]) << "the loaded type itself, not a copy";
    EXPECT_EQ(strap.X2, 2600);
    EXPECT_EQ(strap.Face, 2);
    const Composant& circuit = *document.Liste_Composant[2];
    EXPECT_EQ(circuit.angle, 180);
    EXPECT_EQ(circuit.Face, 4);
    EXPECT_EQ(circuit.Valeur, "NE555");
    EXPECT_EQ(circuit.CoefPast, 1200);

    ASSERT_EQ(document.Liste_Piste.size(), 2u);
    ASSERT_EQ(document.Liste_Piste[0]->Liste_Noeud.size(), 3u);
    EXPECT_EQ(document.Liste_Piste[0]->Liste_Noeud[2].Y, 2000);
    EXPECT_EQ(document.Liste_Piste[1]->Largeur, 25);
    EXPECT_EQ(document.Liste_Piste[1]->Face, 2);

    ASSERT_EQ(document.Liste_TexteCuivre.size(), 3u);
    const TexteCuivre& courier = *document.Liste_TexteCuivre[1];
    EXPECT_EQ(courier.FName, "Courier New");
    // Sizes are compared exactly, so 10.5 and 0.1 must be read as the same floats that the
    // literals give.
    EXPECT_EQ(courier.FSize, 10.5f);
    EXPECT_TRUE(courier.FBold && courier.FUnderline && courier.FTransparent && courier.Split);
    EXPECT_FALSE(courier.FItalic || courier.FStrikethru);
    EXPECT_EQ(courier.Lien, 4);
    const TexteCuivre& deuxFaces = *document.Liste_TexteCuivre[2];
    EXPECT_EQ(deuxFaces.Face, 3);
    EXPECT_EQ(deuxFaces.FSize, 0.1f);
    EXPECT_EQ(deuxFaces.X, -500);
    EXPECT_EQ(deuxFaces.angle, -45);
    EXPECT_EQ(deuxFaces.Valeur, "A, \"B\"");

    EXPECT_EQ(document.HtmlData.Txt2_Comm, "Schéma\r\nv2");
    EXPECT_FALSE(document.HtmlData.Op3_Normal);
    EXPECT_TRUE(document.HtmlData.Op3_Reel);
    EXPECT_EQ(document.HtmlData.Chk3_Grille, 1);
    EXPECT_EQ(document.HtmlData.Txt6_Racine, "ampli");
    EXPECT_EQ(document.TexteFinKRB, "futur, \"texte\"\r\nsuite");

    // Writing the document back in the current format must give the file unchanged, trailing text
    // included.
    EXPECT_EQ(Ecrire(document, false), fixture);
}

TEST(LecteurDocument, PreviousFormatEndsAfterTheLastTrackNode)
{
    const auto [lecture, appels] = Lire(LireFixtureDocument("document-v2.krb"));
    ASSERT_EQ(lecture.Issue, IssueLecture::Lu);
    EXPECT_EQ(Ecrire(lecture.Document, true), LireFixtureDocument("document-v1.krb"));
}

TEST(LecteurDocument, VersionOneSavesAsVersionTwoWithResetDossier)
{
    // A version 1 file has no copper texts and no dossier, so these read as empty and as the
    // default.
    const std::string v1 = LireFixtureDocument("document-v1.krb");
    const auto [lecture, appels] = Lire(v1);
    ASSERT_EQ(lecture.Issue, IssueLecture::Lu);
    EXPECT_EQ(lecture.Version, 1);
    EXPECT_TRUE(lecture.Document.Liste_TexteCuivre.empty());
    EXPECT_EQ(lecture.Document.HtmlData, Html_Data());
    EXPECT_EQ(lecture.Document.Liste_Piste.size(), 2u);

    // Saved as version 2, it gives the version 1 bytes with the version number changed, then a 0
    // line, the reset dossier fixture, and finally a 0 line and an empty line.
    const std::string attendu = Remplacer(v1, "\"KRB\",1", "\"KRB\",2") + "0\r\n" +
                                LireFixtureDocument("dossier-reset.txt") + "0\r\n\r\n";
    EXPECT_EQ(Ecrire(lecture.Document, false), attendu);
}

TEST(LecteurDocument, UnknownTypeIsDroppedAndListed)
{
    // Only the resistor and strap types are given, so the third component, U1 of type Circuits
    // DIL8, finds no type.
    const Liste<TypeCompo> sansCircuits = {NouveauType("Résistance", "R1/4W"), NouveauType("Divers", "_Strap")};
    const auto [lecture, appels] = Lire(LireFixtureDocument("document-v2.krb"), sansCircuits);
    ASSERT_EQ(lecture.Issue, IssueLecture::Lu);
    EXPECT_TRUE(appels.empty()) << "the list goes to the long-message window, not a box";
    ASSERT_EQ(lecture.Document.Liste_Composant.size(), 2u);
    // Only the circuit is dropped: the strap stays second, and tracks and texts are all kept.
    EXPECT_EQ(lecture.Document.Liste_Composant[1]->Ref, "ST1");
    EXPECT_EQ(lecture.Document.Liste_Piste.size(), 2u);
    EXPECT_EQ(lecture.Document.Liste_TexteCuivre.size(), 3u);
    // Without a language file each message is its key.
    EXPECT_EQ(lecture.ComposantsInconnus, "InsererFichierPb1"
                                          "InsererFichierPb2\"U1\"\r\n"
                                          "InsererFichierPb3\"Circuits\" -> \"DIL8\"\r\n\r\n"
                                          "InsererFichierPb4");
}

TEST(LecteurDocument, ComponentTakesTheLastMatchingTypeWhateverTheCase)
{
    // Two types match Circuits DIL8 when case is ignored, and the component takes the later one in
    // the list.
    const auto premier = NouveauType("CIRCUITS", "dil8");
    const auto dernier = NouveauType("circuits", "Dil8");
    const Liste<TypeCompo> types = {NouveauType("Résistance", "R1/4W"), premier, NouveauType("Divers", "_Strap"),
                                    dernier, NouveauType("Circuits", "DIL14")};
    const auto [lecture, appels] = Lire(LireFixtureDocument("document-v2.krb"), types);
    ASSERT_EQ(lecture.Issue, IssueLecture::Lu);
    ASSERT_EQ(lecture.Document.Liste_Composant.size(), 3u);
    EXPECT_EQ(lecture.Document.Liste_Composant[2]->typec, dernier);
}

TEST(LecteurDocument, RefusedOrDamagedDocumentGivesNothing)
{
    const std::string v2 = LireFixtureDocument("document-v2.krb");
    const std::string corrompu = "VF_Corrompu1KRBVF_Corrompu2";
    // Refuse is for a header that is not a KRB of a known version, and Endommage is for a body
    // that fails part way. Counts are checked against what the file can still hold, and 32768
    // exceeds the signed 16-bit limit of 32767.
    const struct {
        const char* cas;
        std::string octets;
        IssueLecture issue;
        std::string message;
    } cas[] = {
        {"too recent", Remplacer(v2, "\"KRB\",2", "\"KRB\",3"), IssueLecture::Refuse, "VF_TropRecent1KRBVF_TropRecent2"},
        {"not a document", Remplacer(v2, "\"KRB\"", "\"KRT\""), IssueLecture::Refuse, corrompu},
        {"empty file", "", IssueLecture::Refuse, corrompu},
        {"cut in the tracks", v2.substr(0, v2.find("2600,2000\r\n3000,1500")), IssueLecture::Endommage, corrompu},
        {"cut in the trailing text", v2.substr(0, v2.size() - 6), IssueLecture::Endommage, corrompu},
        {"version 2 ending like version 1", Remplacer(LireFixtureDocument("document-v1.krb"), "\"KRB\",1", "\"KRB\",2"),
         IssueLecture::Endommage, corrompu},
        {"component count beyond the file", Remplacer(v2, "400,400,400,400\r\n3\r\n", "400,400,400,400\r\n4\r\n"),
         IssueLecture::Endommage, corrompu},
        {"count above 32767", Remplacer(v2, "400,400,400,400\r\n3\r\n", "400,400,400,400\r\n32768\r\n"),
         IssueLecture::Endommage, corrompu},
        {"negative node count", Remplacer(v2, "\r\n25\r\n2\r\n2\r\n", "\r\n25\r\n2\r\n-2\r\n"), IssueLecture::Endommage,
         corrompu},
        {"node count beyond the file", Remplacer(v2, "\r\n25\r\n2\r\n2\r\n", "\r\n25\r\n2\r\n30000\r\n"),
         IssueLecture::Endommage, corrompu},
        {"coordinate beyond an Integer", Remplacer(v2, "3000,1500\r\n0,0", "40000,1500\r\n0,0"),
         IssueLecture::Endommage, corrompu},
        {"text length beyond the file", Remplacer(v2, "21\r\nfutur", "2100\r\nfutur"), IssueLecture::Endommage,
         corrompu},
        {"not a Boolean", Remplacer(v2, "\"Arial\"\r\n8\r\n#FALSE#", "\"Arial\"\r\n8\r\n#FAUX#"),
         IssueLecture::Endommage, corrompu},
    };
    // Both outcomes must leave no components, no tracks and no unknown list, so the caller gets
    // nothing partial.
    for (const auto& c : cas) {
        const auto [lecture, appels] = Lire(c.octets);
        EXPECT_EQ(lecture.Issue, c.issue) << c.cas;
        ASSERT_EQ(appels.size(), 1u) << c.cas;
        EXPECT_EQ(appels[0].texte, c.message) << c.cas;
        EXPECT_EQ(appels[0].titre, "VF_T") << c.cas;
        EXPECT_TRUE(lecture.Document.Liste_Composant.empty() && lecture.Document.Liste_Piste.empty()) << c.cas;
        EXPECT_TRUE(lecture.ComposantsInconnus.empty()) << c.cas;
    }
}

// What no drawing can show is damage; every value the program writes stays:
// any positive work area, the four component faces, tracks of two nodes.
TEST(LecteurDocument, AWorkAreaAComponentFaceOrATrackThatNothingCanShowIsDamage)
{
    // These fixtures hold a zero or negative work area, a component face of 0 or 5, or a track of
    // one node.
    for (const char* nom : {"aire-nulle.krb", "aire-negative.krb", "face-composant-0.krb", "face-composant-5.krb",
                            "piste-un-noeud.krb"}) {
        const auto [lecture, appels] = Lire(LireFixtureDocument(nom));
        EXPECT_EQ(lecture.Issue, IssueLecture::Endommage) << nom;
        ASSERT_EQ(appels.size(), 1u) << nom;
        EXPECT_EQ(appels[0].texte, "VF_Corrompu1KRBVF_Corrompu2") << nom;
        EXPECT_TRUE(lecture.Document.Liste_Composant.empty() && lecture.Document.Liste_Piste.empty()) << nom;
    }

    // The limits that stay valid: a 1 by 1 area, faces 3 and 4 on the first two components, and a
    // track of two nodes.
    const std::string v2 = LireFixtureDocument("document-v2.krb");
    const std::string limites = Remplacer(Remplacer(Remplacer(v2, "\r\n6700,4750\r\n", "\r\n1,1\r\n"),
                                                    "\r\n90\r\n1\r\n\"R1\"", "\r\n90\r\n3\r\n\"R1\""),
                                           "\r\n0\r\n2\r\n\"ST1\"", "\r\n0\r\n4\r\n\"ST1\"");
    const auto [lecture, appels] = Lire(limites);
    EXPECT_EQ(lecture.Issue, IssueLecture::Lu);
    EXPECT_TRUE(appels.empty());
    EXPECT_EQ(lecture.Document.TailleX, 1);
    ASSERT_EQ(lecture.Document.Liste_Composant.size(), 3u);
    EXPECT_EQ(lecture.Document.Liste_Composant[0]->Face, 3);
    EXPECT_EQ(lecture.Document.Liste_Composant[1]->Face, 4);
    ASSERT_EQ(lecture.Document.Liste_Piste.size(), 2u);
    EXPECT_EQ(lecture.Document.Liste_Piste[1]->Liste_Noeud.size(), 2u);
}

TEST(LecteurDocument, AFontNameHoldingADoubleQuoteSavesTheSameBytesFromTheFirstSave)
{
    // Found by fuzzing: the font name, an unquoted item, kept its double
    // quote, which closed the name early once saved, so the second save
    // differed from the first.
    const auto fixture = LireFichierEntier(std::filesystem::path(TOBRIK_TEST_DATA_DIR) / "fuzz" / "FichierDocument" /
                                           "police-guillemet.krb");
    ASSERT_TRUE(fixture.has_value());
    const auto [lecture, appels] = Lire(*fixture);
    ASSERT_EQ(lecture.Issue, IssueLecture::Lu);
    ASSERT_FALSE(lecture.Document.Liste_TexteCuivre.empty());
    // The first read keeps the double quote inside the font name.
    EXPECT_EQ(lecture.Document.Liste_TexteCuivre[0]->FName, "Arial\"");

    const std::string premiere = Ecrire(lecture.Document, false);
    const auto [relue, appelsRelue] = Lire(premiere);
    ASSERT_EQ(relue.Issue, IssueLecture::Lu);
    // Once saved and read again, the quote has become an apostrophe, and from then on each save
    // gives the same bytes.
    EXPECT_EQ(relue.Document.Liste_TexteCuivre[0]->FName, "Arial'");
    EXPECT_EQ(Ecrire(relue.Document, false), premiere);
    EXPECT_TRUE(appels.empty() && appelsRelue.empty());
}
