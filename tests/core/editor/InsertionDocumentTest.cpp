/*
 * Checks InsererDocument, which reads a board document from disk into the clipboard lists and the
 * undo lists, leaving the board lists for a later paste. Documents are written with EcrireDocument
 * into a temporary folder. Components whose type is not loaded are left out and reported in a
 * text. A refused header, an unreadable or huge file, a body that gives nothing, or a floating
 * group leaves the clipboard and undo lists as they were and shows one message. A damaged body
 * keeps the objects read whole.
 */
#include "PlateauSelection.h"

#include "core/documents/DocumentCircuit.h"
#include "core/documents/EcrivainDocument.h"
#include "core/editor/InsertionDocument.h"
#include "support/DossierTemporaire.h"
#include "support/FichiersIllisibles.h"
#include "support/OctetsLus.h"

#include <gtest/gtest.h>

namespace {

// A document with a component of each loaded type, one of a type that is not
// loaded, a track and a copper text.
DocumentCircuit DocumentAInserer()
{
    // Each component gets a fresh type carrying only a category and an id, so the insertion must
    // match it to a loaded type by those names.
    DocumentCircuit document;
    auto ajouter = [&](const char* categ, const char* id, const char* ref) {
        auto compo = std::make_shared<Composant>();
        compo->typec = std::make_shared<TypeCompo>();
        compo->typec->Categ = categ, compo->typec->ID = id, compo->Ref = ref, compo->X = 700;
        document.Liste_Composant.push_back(compo);
    };
    ajouter("circuits", "dil8", "IC1");  // case does not matter
    ajouter("Inconnus", "X99", "Q7");
    ajouter("Divers", "Strap", "ST1");
    auto piste = std::make_shared<Piste>();
    piste->AddNoeud(0, 0), piste->AddNoeud(100, 0);
    document.Liste_Piste.push_back(piste);
    auto texte = std::make_shared<TexteCuivre>();
    texte->Valeur = "Tobrik", texte->X = 50;
    document.Liste_TexteCuivre.push_back(texte);
    return document;
}

// With true, the older format is written, from which the version-one test gets components and
// tracks back but no copper text.
std::string Octets(const DocumentCircuit& document, bool ancienFormat = false)
{
    EcrivainItems ecrivain;
    EcrireDocument(ecrivain, document, ancienFormat);
    return ecrivain.Octets();
}

// A clipboard and undo sets of the user's own, which an insertion that gives
// nothing must leave as they were.
class InsertionSansEffet : public ::testing::Test {
protected:
    // The constructor puts one track on the clipboard and one component in the old undo set; this
    // is the user's state that ExpectRienNeChange compares against.
    InsertionSansEffet()
    {
        p.app.Circuit.Liste_PistePP.push_back(pp);
        p.app.Circuit.Liste_CompoAncien.push_back(std::make_shared<Composant>());
    }

    // Compares the clipboard track list by pointer, so a copy holding an equal track would not
    // pass.
    void ExpectRienNeChange(const ResultatInsertion& resultat, const std::string& cas)
    {
        EXPECT_FALSE(resultat.Coller) << cas;
        EXPECT_EQ(p.app.Circuit.Liste_PistePP, Liste<Piste>{pp}) << cas;
        EXPECT_EQ(p.app.Circuit.Liste_CompoAncien.size(), 1u) << cas;
    }

    PlateauSelection p;
    DossierTemporaire dossier;
    std::shared_ptr<Piste> pp = std::make_shared<Piste>();
};

} // namespace

TEST(InsertionDocument, ObjectsGoToTheClipboardWithUndoCopiesAndTheUnknownTypesReport)
{
    PlateauSelection p;
    DossierTemporaire dossier;
    // Puts a component on the board and in Liste_CompoNouveau, and a track on the clipboard, so
    // the test can see the insertion empty both sets before filling them.
    p.Compo(0, 0, true);
    p.app.Circuit.Liste_CompoNouveau.push_back(p.app.Circuit.Liste_Composant[0]);
    p.app.Circuit.Liste_PistePP.push_back(std::make_shared<Piste>());

    const ResultatInsertion resultat =
        InsererDocument(dossier.Ecrire("a.krb", Octets(DocumentAInserer())), p.aiguillage, p.app, p.boite);
    ASSERT_TRUE(resultat.Coller);
    EXPECT_TRUE(p.boite.appels.empty());
    // Only Q7, of type "Inconnus" -> "X99", is reported, between the message keys, with CRLF line
    // ends.
    EXPECT_EQ(resultat.ComposantsInconnus,
              "InsererFichierPb1InsererFichierPb2\"Q7\"\r\nInsererFichierPb3\"Inconnus\" -> \"X99\"\r\n\r\n"
              "InsererFichierPb4");
    const EtatCircuit& c = p.app.Circuit;
    ASSERT_EQ(c.Liste_CompoPP.size(), 2u);
    // The clipboard component points to the loaded type object, not to the type read from the
    // file.
    EXPECT_EQ(c.Liste_CompoPP[0]->typec, p.type) << "the loaded type itself";
    EXPECT_EQ(c.Liste_CompoPP[1]->typec, p.etirable);
    ASSERT_EQ(c.Liste_PistePP.size(), 1u);
    EXPECT_EQ(c.Liste_PistePP[0]->Liste_Noeud.size(), 2u);
    ASSERT_EQ(c.Liste_TxtCUPP.size(), 1u);
    EXPECT_EQ(c.Liste_TxtCUPP[0]->Valeur, "Tobrik");
    EXPECT_TRUE(c.Liste_CompoNouveau.empty()) << "the undo sets were emptied first";
    // The old undo set holds two components, one per pasted component, and the first is a
    // different object from its clipboard counterpart.
    EXPECT_EQ(c.Liste_CompoAncien.size(), 2u);
    EXPECT_NE(c.Liste_CompoAncien[0], c.Liste_CompoPP[0]);
    EXPECT_EQ(c.Liste_PisteAncien.size(), 1u);
    EXPECT_EQ(c.Liste_TxtCUAncien.size(), 1u);
    EXPECT_EQ(c.Liste_Composant.size(), 1u) << "the board waits for the paste";
}

TEST_F(InsertionSansEffet, ARefusedHeaderChangesNothing)
{
    std::string recent = Octets(DocumentAInserer());
    // "\"KRB\",2" is 7 characters long, and it is replaced by the same header with version 3,
    // which the header check refuses.
    recent.replace(recent.find("\"KRB\",2"), 7, "\"KRB\",3");

    for (const std::string& octets : {recent, std::string("pas un document")})
        ExpectRienNeChange(InsererDocument(dossier.Ecrire("r.krb", octets), p.aiguillage, p.app, p.boite), octets);
    // Two refused files give two messages, and both come from the header check.
    EXPECT_EQ(p.boite.appels.size(), 2u) << "the header check's own messages";
}

// A huge file that is no document is refused from its first bytes, with the
// header check's message, never read whole.
TEST_F(InsertionSansEffet, AHugeFileThatIsNoDocumentIsRefusedAtOnce)
{
    // OctetsLus can be unavailable, in which case the amount read cannot be measured.
    if (!OctetsLus())
        GTEST_SKIP() << SansOctetsLus;
    // A file of 256 MiB (256 << 20 bytes) with no text given for its start; the test case is
    // labelled "zeros".
    const std::filesystem::path chemin = dossier.EcrireCreux("enorme.krb", "", uintmax_t{256} << 20);
    const uint64_t avant = *OctetsLus();
    ExpectRienNeChange(InsererDocument(chemin, p.aiguillage, p.app, p.boite), "zeros");
    // The process may read less than 1 MiB during the insertion, which is 1/256 of the file.
    EXPECT_LT(*OctetsLus() - avant, uint64_t{1} << 20);
    ASSERT_EQ(p.boite.appels.size(), 1u);
    EXPECT_EQ(p.boite.appels[0].texte, "VF_Corrompu1KRBVF_Corrompu2");
}

TEST_F(InsertionSansEffet, AFileThatCannotBeReadIsSaidSoAndChangesNothing)
{
    const std::filesystem::path chemin = dossier.Chemin() / "i.krb";
    // The box is cleared before each case, so the single message checked is this case's own: its
    // key, a blank line, then the path.
    const auto inserer = [&](const char* cle, const char* cas) {
        p.boite.appels.clear();
        ExpectRienNeChange(InsererDocument(chemin, p.aiguillage, p.app, p.boite), cas);
        ASSERT_EQ(p.boite.appels.size(), 1u) << cas;
        EXPECT_EQ(p.boite.appels[0].texte, cle + std::string("\n\n") + chemin.string()) << cas;
    };
    // First no file exists at the path; then each kind of unreadable file is created at that same
    // path.
    inserer("LectureImpossibleMsg", "missing");
    for (const FichierIllisible& f : FichiersIllisibles()) {
        f.Creer(chemin);
        inserer(f.cle, f.cas);
    }
}

TEST(InsertionDocument, ADamagedBodyKeepsTheObjectsReadWholeAndSaysHowMany)
{
    PlateauSelection p;
    DossierTemporaire dossier;
    const std::string complet = Octets(DocumentAInserer());
    // Cut inside the track record: the components were read whole.
    const std::string coupe = complet.substr(0, complet.find("0,0\r\n100,0"));

    const ResultatInsertion resultat = InsererDocument(dossier.Ecrire("d.krb", coupe), p.aiguillage, p.app, p.boite);
    ASSERT_TRUE(resultat.Coller);
    ASSERT_EQ(p.boite.appels.size(), 1u);
    // The components count of 2 matches the two components put on the clipboard, while the unknown
    // one is still reported.
    EXPECT_EQ(p.boite.appels[0].texte, "InsererFichierEndommageMsg\n\nInsererFichierGardeComposants2\n"
                                       "InsererFichierGardePistes0\nInsererFichierGardeTextes0");
    EXPECT_EQ(p.boite.appels[0].titre, "InsererFichierEndommageTitre");
    const EtatCircuit& c = p.app.Circuit;
    EXPECT_EQ(c.Liste_CompoPP.size(), 2u);
    EXPECT_TRUE(c.Liste_PistePP.empty()) << "the track cut short is left out";
    EXPECT_TRUE(c.Liste_TxtCUPP.empty());
    EXPECT_NE(resultat.ComposantsInconnus.find("X99"), std::string::npos);
}

// Damaged before any object was read whole: nothing to paste, and the
// clipboard and undo sets, the user's own, stay as they were.
TEST_F(InsertionSansEffet, ADamagedBodyThatGivesNothingSaysSoAndChangesNothing)
{
    const std::string complet = Octets(DocumentAInserer());
    // Cut inside the first component record.
    const std::string coupe = complet.substr(0, complet.find("\"dil8\"") + 8);

    ExpectRienNeChange(InsererDocument(dossier.Ecrire("d.krb", coupe), p.aiguillage, p.app, p.boite), "cut");
    ASSERT_EQ(p.boite.appels.size(), 1u);
    EXPECT_EQ(p.boite.appels[0].texte, "InsererFichierRienMsg");
}

TEST(InsertionDocument, AVersionOneDocumentGivesComponentsAndTracks)
{
    PlateauSelection p;
    DossierTemporaire dossier;
    const ResultatInsertion resultat =
        InsererDocument(dossier.Ecrire("v1.krb", Octets(DocumentAInserer(), true)), p.aiguillage, p.app, p.boite);
    ASSERT_TRUE(resultat.Coller);
    EXPECT_EQ(p.app.Circuit.Liste_CompoPP.size(), 2u);
    EXPECT_EQ(p.app.Circuit.Liste_PistePP.size(), 1u);
    EXPECT_TRUE(p.app.Circuit.Liste_TxtCUPP.empty());
    EXPECT_TRUE(p.boite.appels.empty());
}

TEST(InsertionDocument, RefusedWhileAGroupFloats)
{
    PlateauSelection p;
    DossierTemporaire dossier;
    // A floating group: the Deplacer action with one component in Liste_CompoDeplace.
    p.souris.ActionEnCours = ActionsSouris::Deplacer;
    p.app.Circuit.Liste_CompoDeplace.push_back(std::make_shared<Composant>());
    // A copy of the pointer list, compared afterwards to show that the floating group was left as
    // it was.
    const Liste<Composant> deplace = p.app.Circuit.Liste_CompoDeplace;
    const ResultatInsertion resultat =
        InsererDocument(dossier.Ecrire("a.krb", Octets(DocumentAInserer())), p.aiguillage, p.app, p.boite);
    EXPECT_FALSE(resultat.Coller);
    EXPECT_EQ(p.app.Circuit.Liste_CompoDeplace, deplace);
    EXPECT_TRUE(p.app.Circuit.Liste_CompoPP.empty());
    ASSERT_EQ(p.boite.appels.size(), 1u);
    EXPECT_EQ(p.boite.appels[0].texte, "CommandeRefuseeMsg");
}
