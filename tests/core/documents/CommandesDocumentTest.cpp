/*
 * Tests opening and saving a circuit document through Lecture_KRB, SauverSous and Sauve. Each call
 * gets the parts of an EtatDocument through Place(), so the test can inspect what changed. Every
 * test starts from EtatOuvert, a state that stands for a document already open. ExpectEtatInchange
 * compares a state field by field against a fresh copy of that state, which shows that refused
 * opens, unreadable files and previous-format saves leave memory untouched. Message boxes go to a
 * recording box whose calls are cleared between cases, and each test gets its own temporary
 * folder.
 */
#include "DocumentFixtures.h"

#include "core/documents/CommandesDocument.h"
#include "core/language/Langue.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/FichiersIllisibles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// A state with a document of its own open, to see that it survives.
EtatDocument EtatOuvert()
{
    EtatDocument etat;
    etat.circuit.Liste_TypeCompo = TypesFixtures();
    auto composant = std::make_shared<Composant>();
    composant->typec = etat.circuit.Liste_TypeCompo[0];
    composant->Ref = "R9";
    etat.circuit.Liste_Composant.push_back(composant);
    etat.circuit.Liste_Piste.push_back(std::make_shared<Piste>());
    etat.circuit.Liste_TexteCuivre.push_back(std::make_shared<TexteCuivre>());
    // Values such as a width of 9000 and an origin of 123 differ from what document-v2.krb gives
    // (6700 and 300), so any field a read overwrites shows.
    etat.circuit.TailleX = 9000;
    etat.circuit.MargeX1 = 700;
    etat.vue.OrigineX = 123;
    etat.infos.Auteur = "Avant";
    etat.infos.Datee = "01/01/2000";
    etat.htmlData.Chk5_KRB = 0;
    etat.texteFin = "avant";
    etat.nomFichier = "ancien.krb";
    // Set to true so that both a successful load, which clears it, and a failed save, which keeps
    // it, can be seen.
    etat.modifie = true;
    return etat;
}

void ExpectEtatInchange(const EtatDocument& etat, const std::string& cas)
{
    // The expected state is built afresh here rather than passed in, so every case compares
    // against the same starting values. Components are checked by count and reference because a
    // fresh state holds different shared pointers.
    const EtatDocument avant = EtatOuvert();
    ASSERT_EQ(etat.circuit.Liste_Composant.size(), 1u) << cas;
    EXPECT_EQ(etat.circuit.Liste_Composant[0]->Ref, "R9") << cas;
    EXPECT_EQ(etat.circuit.Liste_Piste.size(), 1u) << cas;
    EXPECT_EQ(etat.circuit.Liste_TexteCuivre.size(), 1u) << cas;
    EXPECT_EQ(etat.circuit.TailleX, avant.circuit.TailleX) << cas;
    EXPECT_EQ(etat.circuit.MargeX1, avant.circuit.MargeX1) << cas;
    EXPECT_EQ(etat.vue.OrigineX, avant.vue.OrigineX) << cas;
    EXPECT_EQ(etat.infos, avant.infos) << cas;
    EXPECT_EQ(etat.htmlData, avant.htmlData) << cas;
    EXPECT_EQ(etat.texteFin, avant.texteFin) << cas;
    EXPECT_EQ(etat.nomFichier, avant.nomFichier) << cas;
    EXPECT_EQ(etat.modifie, avant.modifie) << cas;
}

// Each test gets a folder under the system temp directory named after the test; the folder is
// emptied before the test and removed after it.
class CommandesDocument : public ::testing::Test {
protected:
    void SetUp() override
    {
        dossier_ = fs::temp_directory_path() /
                   ("tobrik-documents-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears leftovers from an earlier run that stopped before TearDown.
        fs::remove_all(dossier_);
        fs::create_directories(dossier_);
    }
    void TearDown() override { fs::remove_all(dossier_); }

    fs::path Fichier(const std::string& nom, const std::string& octets)
    {
        const fs::path chemin = dossier_ / nom;
        // EcrireFichierAtomique reports failure by a value that tests true, so false here means
        // the bytes were written.
        EXPECT_FALSE(EcrireFichierAtomique(chemin, octets));
        return chemin;
    }

    fs::path dossier_;
    Langue langue_;
    BoiteMessageEnregistree boite_;
};

// Fixed day for the automatic date; the expectations below show it written day first, as
// "05/03/2024".
constexpr std::chrono::year_month_day Aujourdhui{std::chrono::year(2024), std::chrono::month(3), std::chrono::day(5)};

} // namespace

TEST_F(CommandesDocument, OpeningReplacesTheDocumentAndMovesTheOriginToTheMargins)
{
    std::string v2 = LireFixtureDocument("document-v2.krb");
    // The four margins become 300,250,400,410, and 15 is the length of the replaced text. The test
    // then expects the view origin at (300, 250), the first two values, and MargeY2 at 410, the
    // last one.
    v2.replace(v2.find("400,400,400,400"), 15, "300,250,400,410");
    const fs::path chemin = Fichier("carte.krb", v2);
    EtatDocument etat = EtatOuvert();

    const OuvertureDocument ouverture = Lecture_KRB(chemin, etat.Place(), langue_, boite_);
    EXPECT_EQ(ouverture.Issue, IssueLecture::Lu);
    EXPECT_TRUE(ouverture.ComposantsInconnus.empty());
    EXPECT_TRUE(boite_.appels.empty());
    EXPECT_EQ(etat.circuit.Liste_Composant.size(), 3u);
    EXPECT_EQ(etat.circuit.Liste_TexteCuivre.size(), 3u);
    EXPECT_EQ(etat.circuit.TailleX, 6700);
    EXPECT_EQ(etat.circuit.MargeY2, 410);
    EXPECT_EQ(etat.vue.OrigineX, 300);
    EXPECT_EQ(etat.vue.OrigineY, 250);
    EXPECT_EQ(etat.infos.Auteur, "Jean Dupré");
    EXPECT_EQ(etat.htmlData.Txt6_Racine, "ampli");
    EXPECT_EQ(etat.texteFin, "futur, \"texte\"\r\nsuite");
    // A successful open records the path it read and leaves the document unmodified.
    EXPECT_EQ(etat.nomFichier, chemin.string());
    EXPECT_FALSE(etat.modifie);
}

TEST_F(CommandesDocument, RefusedOrDamagedDocumentLeavesTheOpenOneAsItWas)
{
    std::string v2 = LireFixtureDocument("document-v2.krb");
    // find returns the first ",2\r\n", which is the header's version, so this file claims version
    // 3, one past KRB's current 2.
    const std::string tropRecent = std::string(v2).replace(v2.find(",2\r\n"), 4, ",3\r\n");
    const struct {
        const char* cas;
        fs::path chemin;
        IssueLecture issue;
    } cas[] = {
        {"too recent", Fichier("recent.krb", tropRecent), IssueLecture::Refuse},
        {"cut short", Fichier("coupe.krb", v2.substr(0, v2.size() / 2)), IssueLecture::Endommage},
        {"missing", dossier_ / "absent.krb", IssueLecture::Illisible},
        // Values that nothing can show are damage too.
        {"work area of 0", fs::path(TOBRIK_TEST_DATA_DIR) / "documents" / "aire-nulle.krb", IssueLecture::Endommage},
        {"component face 5", fs::path(TOBRIK_TEST_DATA_DIR) / "documents" / "face-composant-5.krb",
         IssueLecture::Endommage},
        {"track of one node", fs::path(TOBRIK_TEST_DATA_DIR) / "documents" / "piste-un-noeud.krb",
         IssueLecture::Endommage},
    };
    // Each case starts from a fresh open state and an empty box, and must raise exactly one
    // message and change nothing.
    for (const auto& c : cas) {
        EtatDocument etat = EtatOuvert();
        boite_.appels.clear();
        EXPECT_EQ(Lecture_KRB(c.chemin, etat.Place(), langue_, boite_).Issue, c.issue) << c.cas;
        EXPECT_EQ(boite_.appels.size(), 1u) << c.cas;
        ExpectEtatInchange(etat, c.cas);
    }
}

TEST_F(CommandesDocument, AFileThatCannotBeReadIsSaidSoAndLeavesTheOpenDocument)
{
    const fs::path chemin = dossier_ / "carte.krb";
    for (const FichierIllisible& f : FichiersIllisibles()) {
        f.Creer(chemin);
        EtatDocument etat = EtatOuvert();
        boite_.appels.clear();
        EXPECT_EQ(Lecture_KRB(chemin, etat.Place(), langue_, boite_).Issue, IssueLecture::Illisible) << f.cas;
        ASSERT_EQ(boite_.appels.size(), 1u) << f.cas;
        // The message is the reason key, a blank line, then the path; with an empty Langue the
        // keys come back as the texts.
        EXPECT_EQ(boite_.appels[0].texte, f.cle + std::string("\n\n") + chemin.string()) << f.cas;
        EXPECT_EQ(boite_.appels[0].titre, "LectureImpossibleTitre") << f.cas;
        ExpectEtatInchange(etat, f.cas);
    }
}

TEST_F(CommandesDocument, AutomaticDateChangesAfterTheFileIsWritten)
{
    EtatDocument etat = EtatOuvert();
    const fs::path chemin = dossier_ / "date.krb";
    // true asks for the automatic date. The file still receives 01/01/2000, and today's date
    // replaces it in memory only after the write.
    ASSERT_TRUE(SauverSous(chemin, etat.Place(), true, Aujourdhui, langue_, boite_));
    EXPECT_NE(LireFichierEntier(chemin)->find("\r\n01/01/2000\r\n"), std::string::npos) << "the previous date";
    EXPECT_EQ(etat.infos.Datee, "05/03/2024");
    EXPECT_FALSE(etat.modifie);
    EXPECT_EQ(etat.nomFichier, chemin.string());

    // Not modified any more: the date stays, and this save writes it.
    constexpr std::chrono::year_month_day demain{std::chrono::year(2024), std::chrono::month(3), std::chrono::day(6)};
    // The state is no longer modified, so the next day's save keeps 05/03/2024 and is the first to
    // write it.
    ASSERT_TRUE(SauverSous(chemin, etat.Place(), true, demain, langue_, boite_));
    EXPECT_EQ(etat.infos.Datee, "05/03/2024");
    EXPECT_NE(LireFichierEntier(chemin)->find("\r\n05/03/2024\r\n"), std::string::npos);

    EtatDocument sansDate = EtatOuvert();
    // false: no automatic date, even though this state is modified.
    ASSERT_TRUE(SauverSous(chemin, sansDate.Place(), false, Aujourdhui, langue_, boite_));
    EXPECT_EQ(sansDate.infos.Datee, "01/01/2000");
    EXPECT_FALSE(sansDate.modifie);
    EXPECT_TRUE(boite_.appels.empty());
}

TEST_F(CommandesDocument, FailedSaveKeepsThePreviousFileAndTheDocumentModified)
{
    EtatDocument etat = EtatOuvert();
    const fs::path chemin = Fichier("garde.krb", "contenu précédent");

    // A 32768-character name is refused before anything is written: the box says EnregistrerRefuse
    // and the earlier bytes remain.
    etat.infos.C_Nom = std::string(32768, 'x');
    EXPECT_FALSE(SauverSous(chemin, etat.Place(), true, Aujourdhui, langue_, boite_));
    ASSERT_EQ(boite_.appels.size(), 1u);
    EXPECT_EQ(boite_.appels[0].texte, "EnregistrerRefuse");
    EXPECT_EQ(boite_.appels[0].titre, "EnregistrerEchecTitre");
    EXPECT_EQ(LireFichierEntier(chemin), "contenu précédent");

    // Over a file that was there: the message says it is unchanged.
    etat.infos.C_Nom = "court";
    // The file is made read-only, and write access is given back right after the call, before any
    // ASSERT could end the test with the file still locked.
    fs::permissions(chemin, fs::perms::owner_read);
    EXPECT_FALSE(SauverSous(chemin, etat.Place(), true, Aujourdhui, langue_, boite_));
    fs::permissions(chemin, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(boite_.appels.size(), 2u);
    EXPECT_EQ(boite_.appels[1].texte, "EnregistrerEchec1" + chemin.string() + "EnregistrerEchec2\n\nRaisonAccesRefuse");
    EXPECT_EQ(LireFichierEntier(chemin), "contenu précédent");
    // Drops the second message so that the next failure is again expected at index 1.
    boite_.appels.pop_back();

    const fs::path sansDossier = dossier_ / "absent" / "carte.krb";
    EXPECT_FALSE(SauverSous(sansDossier, etat.Place(), true, Aujourdhui, langue_, boite_));
    ASSERT_EQ(boite_.appels.size(), 2u);
    // A path with no existing file takes EnregistrerEchecNeuf2 instead of EnregistrerEchec2, and
    // the reason names the missing folder.
    EXPECT_EQ(boite_.appels[1].texte, "EnregistrerEchec1" + sansDossier.string() + "EnregistrerEchecNeuf2\n\nRaisonDossierIntrouvable");
    EXPECT_FALSE(fs::exists(sansDossier));

    // After three failed saves the state keeps its modified flag, its old name and its old date.
    EXPECT_TRUE(etat.modifie);
    EXPECT_EQ(etat.nomFichier, "ancien.krb");
    EXPECT_EQ(etat.infos.Datee, "01/01/2000");
}

TEST_F(CommandesDocument, PreviousFormatSaveChangesNothingInMemory)
{
    EtatDocument etat = EtatOuvert();
    const fs::path chemin = dossier_ / "ancien.krb";
    // true selects the previous format, which has a version-1 header and no trailing text; memory
    // stays as it was.
    ASSERT_TRUE(Sauve(chemin, true, etat.Place(), langue_, boite_));
    ExpectEtatInchange(etat, "previous format");
    const std::string octets = *LireFichierEntier(chemin);
    // 18 is the length of the version-1 header line, CR LF included.
    EXPECT_EQ(octets.substr(0, 18), "\"TOBRIK\",\"KRB\",1\r\n");
    EXPECT_EQ(octets.find("avant"), std::string::npos) << "no trailing text in the previous format";
}
