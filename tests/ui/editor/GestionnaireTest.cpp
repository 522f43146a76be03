/*
 * Exercises the document search window (Gestionnaire) and the library search window
 * (GestionnaireKRT) reached from the File menu. The fixture puts settings in the program folder
 * and writes one board and one library into `documents`, which no search covers. It hides every
 * modal dialog and records the text of each Mess dialog. A test starts the program with Demarrer,
 * opens a window and writes files into `recherche`. It then searches with Chercher and reads the
 * found names with Noms. Chercher first returns to the criteria page when the results page is
 * showing, because a search starts from the criteria page.
 */
#include "core/common/EcrivainItems.h"
#include "core/common/FichierDisque.h"
#include "core/documents/EcrivainDocument.h"
#include "core/documents/ExamenFichier.h"
#include "core/editor/EtatSouris.h"
#include "support/AccesTobrik.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/ChoixFichierProgramme.h"
#include "support/DossierProgramme.h"
#include "support/EcrivainEnAttente.h"
#include "support/OctetsLus.h"
#include "support/OuvreurPagesEnregistre.h"
#include "ui/common/Gestionnaire.h"
#include "ui/common/GestionnaireKRT.h"
#include "ui/common/Mess.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/common/ImagePCB.h"
#include "ui/editor/Tobrik.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A fixture that cannot be read gives an empty string, not an empty optional, so the caller writes
// an empty file.
std::string LireFixture(const char* dossier, const char* nom)
{
    return LireFichierEntier(fs::path(TOBRIK_TEST_DATA_DIR) / dossier / nom).value_or(std::string());
}

// Builds the bytes of a circuit document whose four circuit-information texts are the ones the
// search criteria match against.
std::string Document(const std::string& organisation, const std::string& auteur, const std::string& projet,
                     const std::string& carte)
{
    DocumentCircuit document;
    document.InfosCircuit.Organisation = organisation;
    document.InfosCircuit.Auteur = auteur;
    document.InfosCircuit.Projet = projet;
    document.InfosCircuit.Carte = carte;
    document.InfosCircuit.Version = "3";
    EcrivainItems ecrivain;
    EcrireDocument(ecrivain, document, false);
    return ecrivain.Octets();
}

// The program started in English, with the board "carte.krb" and its
// library, the search windows reached through the File menu.
class GestionnaireTest : public ::testing::Test {
protected:
    GestionnaireTest()
    {
        // Only the settings go into the program folder. The board and library go to `documents`,
        // outside `recherche`, so they never show up in a search.
        fs::copy_file(fs::path(TOBRIK_TEST_DATA_DIR) / "reglages" / "Version1.LND", programme.Chemin() / "Tobrik.LND");
        carte = documents.Ecrire("carte.krb", LireFixture("editor", "carte.krb"));
        bibliotheque = documents.Ecrire("essai.krt", LireFixture("editor", "essai.krt"));
        // Every modal dialog is hidden at once. A Mess dialog's text is recorded first, for tests
        // that count reports.
        afficheur.reponse = [this](QDialog& dialogue) {
            if (auto* mess = qobject_cast<Mess*>(&dialogue))
                textesMess.push_back(mess->Message->toPlainText().toStdString());
            dialogue.hide();
        };
    }

    Tobrik& Demarrer(const std::vector<std::string>& mots = {})
    {
        // The words are passed as at a start with arguments; given the board and library paths,
        // they become the open documents.
        EXPECT_EQ(application.Demarrer(mots), SuiteProgramme::Continuer);
        Tobrik& tobrik = *application.FenetrePrincipale();
        // Terminer is emptied, so the exit path does nothing at its end while the test runs.
        tobrik.Sortie().Terminer = [] {};
        // A fixed window size, settled by processing events, gives every test the same layout
        // before clicks at fixed points.
        tobrik.resize(1200, 850);
        QCoreApplication::processEvents();
        return tobrik;
    }

    Gestionnaire& OuvrirGestionnaire(Tobrik& tobrik)
    {
        Controles(tobrik).Lanceurs.Menu_FichierGestionnaire->trigger();
        auto* fenetre = tobrik.findChild<Gestionnaire*>();
        EXPECT_TRUE(fenetre && fenetre->isVisible());
        return *fenetre;
    }

    GestionnaireKRT& OuvrirGestionnaireKRT(Tobrik& tobrik)
    {
        Controles(tobrik).Lanceurs.Menu_FichierGestionnaireKRT->trigger();
        auto* fenetre = tobrik.findChild<GestionnaireKRT*>();
        EXPECT_TRUE(fenetre && fenetre->isVisible());
        return *fenetre;
    }

    static void Chercher(FenetreRecherche& fenetre, const fs::path& dossier)
    {
        // A search is launched from the criteria page; from the results page, Back goes there
        // first.
        if (fenetre.CadreRes->isVisible())
            QTest::mouseClick(fenetre.CdPrecedent, Qt::LeftButton);
        // RechEMP searches the one folder typed in the path field; RechHDD, as the first test
        // checks, disables that field.
        fenetre.RechEMP->click();
        fenetre.RechPath->setText(QString::fromStdString(dossier.string()));
        QTest::mouseClick(fenetre.CdRech, Qt::LeftButton);
    }

    // The names of the files listed, in the grid's order.
    static std::vector<std::string> Noms(const FenetreRecherche& fenetre, int colonneChemin)
    {
        std::vector<std::string> noms;
        // Starts at row 1 to skip the header. Only the file name part of each path is kept.
        for (int ligne = 1; ligne < fenetre.Grille->rowCount(); ++ligne)
            noms.push_back(fs::path(fenetre.Grille->item(ligne, colonneChemin)->text().toStdString())
                               .filename()
                               .string());
        return noms;
    }

    // A sorted copy, for checks where the walk order does not matter.
    static std::vector<std::string> Tries(std::vector<std::string> noms)
    {
        std::sort(noms.begin(), noms.end());
        return noms;
    }

    DossierProgramme programme;
    DossierTemporaire documents;
    // The folder each test fills and then searches.
    DossierTemporaire recherche;
    fs::path carte;
    fs::path bibliotheque;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ChoixFichierProgramme choix;
    OuvreurPagesEnregistre pages;
    std::vector<std::string> textesMess;
    // Declared after everything it refers to, so those objects outlive it.
    ApplicationTobrik application{programme.Chemin(), boite, afficheur, &choix, &pages};
};

TEST_F(GestionnaireTest, TheWindowOpensAtTheProgramsFolderWithTodayAndAHeaderRow)
{
    Tobrik& tobrik = Demarrer();
    Gestionnaire& fenetre = OuvrirGestionnaire(tobrik);
    EXPECT_EQ(fenetre.windowTitle(), "Tobrik file manager");
    // The path field opens at the program folder, in one-folder mode.
    EXPECT_EQ(fenetre.RechPath->text().toStdString(), programme.Chemin().string());
    EXPECT_TRUE(fenetre.RechEMP->isChecked());
    EXPECT_EQ(fenetre.TxtAAAA->text(), QDate::currentDate().toString("yyyy"));
    // The day field stays disabled until the date criterion is ticked; the year is preset to the
    // current year.
    EXPECT_FALSE(fenetre.TxtJJ->isEnabled());
    EXPECT_FALSE(fenetre.CdRechRap->isEnabled());
    EXPECT_EQ(fenetre.ComboDate->count(), 3);
    EXPECT_EQ(fenetre.ComboDate->currentText(), "After");
    // Only the header row before any search.
    EXPECT_EQ(fenetre.Grille->rowCount(), 1);
    EXPECT_EQ(fenetre.Grille->item(0, 6)->text(), "File name");
    EXPECT_EQ(fenetre.M_FichierLocaliser->text(), "Locate in the file manager");

    fenetre.RechHDD->click();
    EXPECT_FALSE(fenetre.RechPath->isEnabled());
    EXPECT_FALSE(fenetre.RechParcourir->isEnabled());
    fenetre.RechEMP->click();
    // One answer is queued. The first click takes it; the second finds none left and acts as a
    // cancelled chooser.
    choix.reponses = {"/un/dossier"};
    QTest::mouseClick(fenetre.RechParcourir, Qt::LeftButton);
    ASSERT_EQ(choix.questions.size(), 1u);
    EXPECT_EQ(choix.questions[0].Sorte, 3);
    EXPECT_EQ(fenetre.RechPath->text(), "/un/dossier");
    QTest::mouseClick(fenetre.RechParcourir, Qt::LeftButton);
    EXPECT_EQ(fenetre.RechPath->text(), "/un/dossier") << "a cancelled chooser keeps the folder";

    // The KRT window takes its words from the same section.
    GestionnaireKRT& krt = OuvrirGestionnaireKRT(tobrik);
    // The library window has three columns, and its file name is in column 0.
    EXPECT_EQ(krt.windowTitle(), "KRT file manager");
    EXPECT_EQ(krt.Grille->columnCount(), 3);
    EXPECT_EQ(krt.Grille->item(0, 0)->text(), "File name");
    EXPECT_EQ(krt.ComboDate->itemText(2), "Before");
}

TEST_F(GestionnaireTest, DocumentsAreFoundByTheirCircuitInformation)
{
    recherche.Ecrire("dupont.krb", Document("ACME", "DUPONT", "Alim", "Carte A"));
    // The upper-case extension is found too, as the "none" row shows.
    recherche.Ecrire("jean.KRB", Document("Acme Labs", "Jean Dupont", "Ampli", "Carte B"));
    fs::create_directory(recherche.Chemin() / "sous");
    // A file in a subfolder is found, so the walk goes down into folders.
    recherche.Ecrire("sous/autre.krb", Document("", "Martin", "Alim", "Carte C"));
    recherche.Ecrire("v1.krb", LireFixture("documents", "document-v1.krb"));
    // A library under a .krb name, a document cut to 30 bytes and a text file are found by no row,
    // not even the one without criteria.
    recherche.Ecrire("bibliotheque.krb", LireFixture("bibliotheques", "ordre.krt"));
    recherche.Ecrire("coupe.krb", Document("ACME", "DUPONT", "Alim", "Carte A").substr(0, 30));
    recherche.Ecrire("texte.krb", "ceci n'est pas un circuit\r\n");

    Tobrik& tobrik = Demarrer();
    Gestionnaire& fenetre = OuvrirGestionnaire(tobrik);
    struct Critere {
        QCheckBox* chk;
        const char* txt;
        const char* me;
    };
    struct Cas {
        const char* cas;
        std::vector<std::pair<const char*, const char*>> textes;  // text box, its text
        std::vector<const char*> motsEntiers;
        std::vector<std::string> trouves;
    };
    // Text matching ignores case. Part matching finds "dupont" inside both authors. Whole-word
    // matching keeps only the author that is "DUPONT" alone, not "Jean Dupont". Two criteria must
    // both hold: "acme" matches two organisations, but only "Carte B" contains "b".
    const std::vector<Cas> tableau = {
        {"none", {}, {}, {"autre.krb", "dupont.krb", "jean.KRB", "v1.krb"}},
        {"author part", {{"TxtAuteur", "dupont"}}, {}, {"dupont.krb", "jean.KRB"}},
        {"author whole word", {{"TxtAuteur", "dupont"}}, {"ChkA_ME"}, {"dupont.krb"}},
        {"organisation and board", {{"TxtOrganisation", "acme"}, {"TxtCarte", "b"}}, {}, {"jean.KRB"}},
        {"project whole word", {{"TxtProjet", "ALIM"}}, {"ChkP_ME"}, {"autre.krb", "dupont.krb"}},
        {"nothing", {{"TxtCarte", "Z"}}, {}, {}},
    };
    // Each text box is paired with the check box that enables it.
    const std::pair<const char*, const char*> cases[] = {{"TxtOrganisation", "ChkOrganisation"},
                                                         {"TxtAuteur", "ChkAuteur"},
                                                         {"TxtProjet", "ChkProjet"},
                                                         {"TxtCarte", "ChkCarte"}};
    for (const Cas& cas : tableau) {
        QTest::mouseClick(fenetre.CdPrecedent, Qt::LeftButton);
        // Every criterion is cleared first, so each row sees only its own.
        for (const auto& [txt, chk] : cases) {
            fenetre.findChild<QCheckBox*>(chk)->setChecked(false);
            fenetre.findChild<QLineEdit*>(txt)->clear();
        }
        for (const char* me : {"ChkO_ME", "ChkA_ME", "ChkP_ME", "ChkC_ME"})
            fenetre.findChild<QCheckBox*>(me)->setChecked(false);
        for (const auto& [txt, texte] : cas.textes) {
            for (const auto& [t, chk] : cases)
                if (std::string(t) == txt)
                    fenetre.findChild<QCheckBox*>(chk)->click();
            // Ticking the box with a click must enable its text box before the text is typed.
            EXPECT_TRUE(fenetre.findChild<QLineEdit*>(txt)->isEnabled());
            fenetre.findChild<QLineEdit*>(txt)->setText(texte);
        }
        for (const char* me : cas.motsEntiers)
            fenetre.findChild<QCheckBox*>(me)->setChecked(true);
        Chercher(fenetre, recherche.Chemin());
        EXPECT_EQ(Tries(Noms(fenetre, 6)), cas.trouves) << cas.cas;
    }
    // The row of a version-1 document.
    Chercher(fenetre, recherche.Chemin());
    for (int ligne = 1; ligne < fenetre.Grille->rowCount(); ++ligne)
        if (fenetre.Grille->item(ligne, 6)->text().endsWith("v1.krb")) {
            EXPECT_EQ(fenetre.Grille->item(ligne, 4)->text(), "1.0 (KRB v1)");
            EXPECT_EQ(fenetre.Grille->item(ligne, 7)->text(), QDate::currentDate().toString("dd/MM/yyyy"));
            EXPECT_TRUE(fenetre.Grille->item(ligne, 8)->text().endsWith(" o"));
        }
    // After a search the path field ends with '/', although Chercher typed it without one.
    EXPECT_TRUE(fenetre.RechPath->text().endsWith('/'));
}

TEST_F(GestionnaireTest, TheDateCriterionComparesWithTheFilesDay)
{
    recherche.Ecrire("a.krb", Document("", "", "", ""));
    Tobrik& tobrik = Demarrer();
    Gestionnaire& fenetre = OuvrirGestionnaire(tobrik);
    // The date criterion enables the day field and the date word list.
    QTest::mouseClick(fenetre.ChkDate, Qt::LeftButton);
    EXPECT_TRUE(fenetre.TxtJJ->isEnabled());
    EXPECT_TRUE(fenetre.ComboDate->isEnabled());
    const QDate hier = QDate::currentDate().addDays(-1);
    struct Cas {
        int mot;
        QDate date;
        size_t trouves;
    };
    // The file is written today. Index 0 finds files after the date, 1 on the date and 2 before
    // it. With today's date the counts are 0, 1 and 0; with yesterday's, 1 after and 0 before.
    for (const Cas cas : {Cas{1, QDate::currentDate(), 1}, Cas{0, QDate::currentDate(), 0},
                          Cas{2, QDate::currentDate(), 0}, Cas{0, hier, 1}, Cas{2, hier, 0}}) {
        QTest::mouseClick(fenetre.CdPrecedent, Qt::LeftButton);
        fenetre.ComboDate->setCurrentIndex(cas.mot);
        fenetre.TxtJJ->setText(QString::number(cas.date.day()));
        fenetre.TxtMM->setText(QString::number(cas.date.month()));
        fenetre.TxtAAAA->setText(QString::number(cas.date.year()));
        Chercher(fenetre, recherche.Chemin());
        EXPECT_EQ(Noms(fenetre, 6).size(), cas.trouves) << cas.mot << " " << cas.date.toString().toStdString();
    }
    QTest::mouseClick(fenetre.CdPrecedent, Qt::LeftButton);
    // The day and month stay from the last case; only the year changes, with index 2 (before).
    fenetre.TxtAAAA->setText("99999999");
    fenetre.ComboDate->setCurrentIndex(2);
    Chercher(fenetre, recherche.Chemin());
    EXPECT_EQ(Noms(fenetre, 6).size(), 1u) << "a year beyond every range is later than the file";
}

TEST_F(GestionnaireTest, ResultsAreSortedByProjectAndBoardWithTheExchangesOfTheSelectionSort)
{
    // Walked in the order B, B', A: one folder below the other.
    fs::create_directories(recherche.Chemin() / "s1" / "s2");
    // The three files are written in three nested folders.
    recherche.Ecrire("b.krb", Document("", "", "b", ""));
    recherche.Ecrire("s1/bprime.krb", Document("", "", "B", ""));
    recherche.Ecrire("s1/s2/a.krb", Document("", "", "A", "z"));
    Tobrik& tobrik = Demarrer();
    Gestionnaire& fenetre = OuvrirGestionnaire(tobrik);
    Chercher(fenetre, recherche.Chemin());
    // The key is the project and board joined, compared without case. "Az" comes first. "b" and
    // "B" tie, and the selection sort's swaps put bprime.krb ahead of b.krb, although b.krb was
    // met first.
    EXPECT_EQ(Noms(fenetre, 6), (std::vector<std::string>{"a.krb", "bprime.krb", "b.krb"}));
    // The header row stays at row 0 through the sort.
    EXPECT_EQ(fenetre.Grille->item(0, 6)->text(), "File name");
    // Project and board joined: "Bz" comes after "Ba".
    recherche.Ecrire("s1/s2/ba.krb", Document("", "", "B", "a"));
    // The keys are "Ba" and "bZ"; without case, "Ba" sorts before "bZ", and both sort after the
    // tied "B"/"b".
    recherche.Ecrire("s1/s2/bz.krb", Document("", "", "b", "Z"));
    QTest::mouseClick(fenetre.CdPrecedent, Qt::LeftButton);
    Chercher(fenetre, recherche.Chemin());
    const std::vector<std::string> noms = Noms(fenetre, 6);
    ASSERT_EQ(noms.size(), 5u);
    EXPECT_EQ(noms[0], "a.krb");
    // Only membership is checked for the tied pair, which sits between a.krb and ba.krb.
    EXPECT_EQ(std::set<std::string>(noms.begin() + 1, noms.begin() + 3),
              (std::set<std::string>{"bprime.krb", "b.krb"}));
    EXPECT_EQ(noms[3], "ba.krb");
    EXPECT_EQ(noms[4], "bz.krb");
}

TEST_F(GestionnaireTest, WithoutResultsTheActionsDoNothing)
{
    Tobrik& tobrik = Demarrer({carte.string()});
    Gestionnaire& fenetre = OuvrirGestionnaire(tobrik);
    // A missing folder still shows the results page, with only the header row.
    Chercher(fenetre, recherche.Chemin() / "absent");
    EXPECT_FALSE(fenetre.CadreRech->isVisible());
    EXPECT_TRUE(fenetre.CadreRes->isVisible());
    EXPECT_EQ(fenetre.Grille->rowCount(), 1);
    // The document is marked modified, so an open would have to ask first. No message shows, so no
    // open was tried.
    application.etat.DocumentModifie = true;
    // O and L are the keys for open and locate.
    for (const auto touche : {Qt::Key_O, Qt::Key_L})
        QTest::keyClick(fenetre.Grille, touche);
    fenetre.M_FichierOuvrir->trigger();
    fenetre.M_FichierLocaliser->trigger();
    EXPECT_TRUE(boite.appels.empty());
    EXPECT_TRUE(pages.Pages.empty());
    // The board opened at start is still the current one.
    EXPECT_EQ(application.etat.NomFichierKRB, carte.string());
}

TEST_F(GestionnaireTest, OpeningAFoundDocumentAsksFirstAndLeavesNothingToUndo)
{
    const fs::path trouve = recherche.Ecrire("trouve.krb", LireFixture("editor", "carte.krb"));
    Tobrik& tobrik = Demarrer({carte.string(), bibliotheque.string()});
    // An edit that Undo could take back: U1 deleted.
    QTest::mouseClick(Controles(tobrik).ImagePCB, Qt::RightButton, {}, QPoint(3000 * 12 / 100, 1500 * 12 / 100));
    QTest::mouseClick(Controles(tobrik).MM_Supprimer, Qt::LeftButton);
    // carte.krb holds three components, so two remain after the delete.
    ASSERT_EQ(application.etat.Circuit.Liste_Composant.size(), 2u);
    ASSERT_TRUE(application.etat.DocumentModifie);

    Gestionnaire& fenetre = OuvrirGestionnaire(tobrik);
    Chercher(fenetre, recherche.Chemin());
    ASSERT_EQ(Noms(fenetre, 6), std::vector<std::string>{"trouve.krb"});
    // A row must be current for the key to act on a file.
    fenetre.Grille->setCurrentCell(1, 2);

    // Answering No keeps the modified board and opens nothing.
    boite.reponses = {ReponseMessage::Non};
    QTest::keyClick(fenetre.Grille, Qt::Key_O);
    ASSERT_EQ(boite.appels.size(), 1u);
    // The question takes its title and text from the Gestionnaire section of the language file.
    EXPECT_EQ(boite.appels[0].titre, application.langue.MessageLangue("Gestionnaire", "FichierOuvrirTitre"));
    EXPECT_EQ(boite.appels[0].texte, application.langue.MessageLangue("Gestionnaire", "FichierOuvrirMsg"));
    EXPECT_EQ(application.etat.NomFichierKRB, carte.string());
    EXPECT_EQ(application.etat.Circuit.Liste_Composant.size(), 2u);

    // Through the popup menu this time, and Yes.
    fenetre.Grille_MouseUp(QPoint(5, 5));
    // Grille_MouseUp, called directly, pops up the file menu.
    EXPECT_TRUE(fenetre.M_Fichier->isVisible());
    fenetre.M_FichierOuvrir->trigger();
    fenetre.M_Fichier->hide();
    EXPECT_EQ(boite.appels.size(), 2u);
    EXPECT_EQ(application.etat.NomFichierKRB, trouve.string());
    EXPECT_EQ(application.etat.Circuit.Liste_Composant.size(), 3u);
    // The open clears the modified flag and the undo history, so Undo below still leaves three
    // components.
    EXPECT_FALSE(application.etat.DocumentModifie);
    Controles(tobrik).M_EditionUndo->trigger();
    EXPECT_EQ(application.etat.Circuit.Liste_Composant.size(), 3u) << "nothing left to undo";
    EXPECT_TRUE(fenetre.isVisible());
    // The window stays open on its results after an open.
    EXPECT_EQ(fenetre.Grille->rowCount(), 2) << "the results stay";
}

TEST_F(GestionnaireTest, OpeningIsRefusedWhileAPastedGroupFloatsAndAskedForABoardOfCopperTexts)
{
    recherche.Ecrire("trouve.krb", LireFixture("editor", "carte.krb"));
    Tobrik& tobrik = Demarrer({carte.string()});
    Gestionnaire& fenetre = OuvrirGestionnaire(tobrik);
    Chercher(fenetre, recherche.Chemin());
    fenetre.Grille->setCurrentCell(1, 0);

    // Select all, copy, paste, then a mouse move: the pasted group now follows the mouse.
    QTest::mouseClick(Controles(tobrik).MM_SelectTout, Qt::LeftButton);
    QTest::mouseClick(Controles(tobrik).MM_Copier, Qt::LeftButton);
    QTest::mouseClick(Controles(tobrik).MM_Coller, Qt::LeftButton);
    QTest::mouseMove(Controles(tobrik).ImagePCB, QPoint(180, 180));
    ASSERT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::Coller);
    QTest::keyClick(fenetre.Grille, Qt::Key_O);
    // The open is refused with one message, and the paste stays in progress.
    EXPECT_EQ(boite.appels.size(), 1u) << "the refusal is said";
    EXPECT_EQ(application.etat.NomFichierKRB, carte.string());
    EXPECT_EQ(Aiguillage(tobrik).Souris.ActionEnCours, ActionsSouris::Coller);
    // The click puts the group down, which ends the paste before the next part.
    QTest::mouseClick(Controles(tobrik).ImagePCB, Qt::LeftButton, {}, QPoint(180, 180));

    // A board of copper texts alone is work too.
    application.etat.Circuit.Liste_Composant.clear();
    // With components and tracks gone, the modified board still holds other content, so opening
    // must ask.
    application.etat.Circuit.Liste_Piste.clear();
    application.etat.DocumentModifie = true;
    boite.appels.clear();
    boite.reponses = {ReponseMessage::Non};
    QTest::keyClick(fenetre.Grille, Qt::Key_O);
    ASSERT_EQ(boite.appels.size(), 1u);
    // The question's default answer is No.
    EXPECT_EQ(boite.appels[0].boutons, BoutonsMessage::OuiNonDefautNon);
    EXPECT_EQ(application.etat.NomFichierKRB, carte.string());
}

TEST_F(GestionnaireTest, LocaliserHandsTheFolderOverAsOneLocalFileUrl)
{
    // The folder name holds quotes, a semicolon, an ampersand and a dollar sign. It must reach the
    // page opener unchanged, as one local file URL.
    const fs::path dossier = recherche.Chemin() / "d'une \"carte\" ; rm -rf x & echo $HOME";
    fs::create_directory(dossier);
    recherche.Ecrire(fs::path(dossier.filename()) / "c.krb", Document("", "", "", ""));
    Tobrik& tobrik = Demarrer();
    Gestionnaire& fenetre = OuvrirGestionnaire(tobrik);
    Chercher(fenetre, recherche.Chemin());
    fenetre.Grille->setCurrentCell(1, 0);
    QTest::keyClick(fenetre.Grille, Qt::Key_L);
    ASSERT_EQ(pages.Pages.size(), 1u);
    EXPECT_TRUE(pages.Pages[0].isLocalFile());
    // toLocalFile gives back exactly the folder path.
    EXPECT_EQ(pages.Pages[0].toLocalFile().toStdString(), dossier.string());
    // The menu entry does the same as the L key.
    fenetre.M_FichierLocaliser->trigger();
    EXPECT_EQ(pages.Pages.size(), 2u);
}

TEST_F(GestionnaireTest, EnterOrSpacePopsTheMenuUpOnceForTheKeyThatChoseAnEntry)
{
    recherche.Ecrire("a.krb", Document("", "", "", ""));
    Tobrik& tobrik = Demarrer();
    Gestionnaire& fenetre = OuvrirGestionnaire(tobrik);
    Chercher(fenetre, recherche.Chemin());
    fenetre.Grille->setCurrentCell(1, 0);
    // Grille_KeyUp is called directly, as for the release of a key; Return on a current row pops
    // up the menu.
    fenetre.Grille_KeyUp(Qt::Key_Return);
    EXPECT_TRUE(fenetre.M_Fichier->isVisible());
    fenetre.M_Fichier->hide();
    // The release of the Enter that chose the entry.
    fenetre.Grille_KeyUp(Qt::Key_Return);
    // The release right after the menu closes is taken as the key that chose the entry, so it is
    // ignored once.
    EXPECT_FALSE(fenetre.M_Fichier->isVisible());
    fenetre.Grille_KeyUp(Qt::Key_Space);
    EXPECT_TRUE(fenetre.M_Fichier->isVisible());
    fenetre.M_Fichier->hide();
    // Releases of other keys neither pop up the menu nor keep the next Space from doing so.
    fenetre.Grille_KeyUp(Qt::Key_Down);
    fenetre.Grille_KeyUp(Qt::Key_Down);
    fenetre.Grille_KeyUp(Qt::Key_Space);
    EXPECT_TRUE(fenetre.M_Fichier->isVisible());
    fenetre.M_Fichier->hide();
}

TEST_F(GestionnaireTest, FermerKeepsPagesCriteriaAndResultsAndTheCloseBoxStartsAfresh)
{
    recherche.Ecrire("a.krb", Document("", "", "", ""));
    Tobrik& tobrik = Demarrer();
    Gestionnaire* fenetre = &OuvrirGestionnaire(tobrik);
    const QSize criteres = fenetre->size();
    // The criteria page has one fixed size: the minimum equals the maximum.
    EXPECT_EQ(fenetre->minimumSize(), fenetre->maximumSize()) << "the criteria page has one size";
    fenetre->ChkAuteur->setChecked(true);
    Chercher(*fenetre, recherche.Chemin());
    // The results page can be resized, but not below the criteria page's size.
    EXPECT_NE(fenetre->minimumSize(), fenetre->maximumSize());
    EXPECT_EQ(fenetre->minimumSize(), criteres);
    fenetre->resize(criteres + QSize(200, 100));
    const QSize resultats = fenetre->size();
    fenetre->resize(criteres - QSize(50, 50));
    EXPECT_EQ(fenetre->size(), criteres) << "no smaller than the criteria page";
    fenetre->resize(resultats);

    // CdFermer2 only hides the window. Reopening shows the same window, still on its results page.
    QTest::mouseClick(fenetre->CdFermer2, Qt::LeftButton);
    EXPECT_FALSE(fenetre->isVisible());
    EXPECT_EQ(OuvrirGestionnaire(tobrik).Grille->rowCount(), 2) << "an empty text is in every field";
    EXPECT_TRUE(fenetre->CadreRes->isVisible());
    QTest::mouseClick(fenetre->CdPrecedent, Qt::LeftButton);
    // Back to the criteria page restores its fixed size and keeps the criteria. CdRechRap stays
    // enabled because results exist.
    EXPECT_EQ(fenetre->size(), criteres);
    EXPECT_TRUE(fenetre->ChkAuteur->isChecked());
    EXPECT_TRUE(fenetre->CdRechRap->isEnabled());
    QTest::mouseClick(fenetre->CdRechRap, Qt::LeftButton);
    EXPECT_EQ(fenetre->size(), resultats) << "the results page keeps its size";

    fenetre->close();
    // The close box deletes the window later. Sending the deferred deletions makes it gone now, so
    // the next open builds a fresh window with default state.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tobrik.findChild<Gestionnaire*>(), nullptr);
    fenetre = &OuvrirGestionnaire(tobrik);
    EXPECT_FALSE(fenetre->ChkAuteur->isChecked());
    EXPECT_FALSE(fenetre->CdRechRap->isEnabled());
    EXPECT_EQ(fenetre->Grille->rowCount(), 1);
}

TEST_F(GestionnaireTest, EveryDiskWalksEachFolderOnce)
{
    recherche.Ecrire("a.krb", Document("", "", "", ""));
    fs::create_directory(recherche.Chemin() / "sous");
    recherche.Ecrire("sous/b.krb", Document("", "", "", ""));
    Tobrik& tobrik = Demarrer();
    Gestionnaire& fenetre = OuvrirGestionnaire(tobrik);
    const QString racine = QString::fromStdString(recherche.Chemin().string()) + "/";
    // Lecteurs is replaced: the root is listed twice and its subfolder on its own, along with
    // /proc/ and a missing folder. Each file must still appear once, so no folder is walked twice.
    fenetre.Lecteurs = [&] {
        return QStringList{racine + "sous/", racine, racine, "/proc/", racine + "absent/"};
    };
    fenetre.RechHDD->click();
    QTest::mouseClick(fenetre.CdRech, Qt::LeftButton);
    EXPECT_EQ(Tries(Noms(fenetre, 6)), (std::vector<std::string>{"a.krb", "b.krb"}));
}

TEST_F(GestionnaireTest, LibrariesAreFoundByATypeAndAddedWithTheirClashes)
{
    recherche.Ecrire("ordre.krt", LireFixture("bibliotheques", "ordre.krt"));
    recherche.Ecrire("essai.KRT", LireFixture("editor", "essai.krt"));
    // A circuit document named as a library is never found.
    recherche.Ecrire("document.krt", Document("", "", "", ""));
    Tobrik& tobrik = Demarrer();
    GestionnaireKRT& fenetre = OuvrirGestionnaireKRT(tobrik);
    QLineEdit* id = fenetre.findChild<QLineEdit*>("TxtID");
    QLineEdit* categorie = fenetre.findChild<QLineEdit*>("TxtCategorie");
    struct Cas {
        bool avecId;
        const char* texteId;
        bool avecCategorie;
        const char* texteCategorie;
        std::vector<std::string> trouves;
    };
    // Both criteria must hold for the same type. ordre.krt has a "Strap" in "Divers" and a type in
    // a "Power" category, but no "Strap" in "Power". "power" alone matches without case.
    for (const Cas& cas : {Cas{false, "", false, "", {"essai.KRT", "ordre.krt"}},
                           Cas{true, "Strap", true, "Divers", {"ordre.krt"}},
                           Cas{true, "Strap", true, "Power", {}}, Cas{false, "", true, "power", {"ordre.krt"}}}) {
        QTest::mouseClick(fenetre.CdPrecedent, Qt::LeftButton);
        fenetre.ChkID->setChecked(cas.avecId);
        id->setText(cas.texteId);
        fenetre.ChkCategorie->setChecked(cas.avecCategorie);
        categorie->setText(cas.texteCategorie);
        Chercher(fenetre, recherche.Chemin());
        EXPECT_EQ(Tries(Noms(fenetre, 0)), cas.trouves) << cas.texteId << " / " << cas.texteCategorie;
    }
    QTest::mouseClick(fenetre.CdPrecedent, Qt::LeftButton);
    fenetre.ChkID->setChecked(true);
    id->setText("Regulator");
    fenetre.ChkCategorie->setChecked(false);
    Chercher(fenetre, recherche.Chemin());
    ASSERT_EQ(Noms(fenetre, 0), std::vector<std::string>{"ordre.krt"});
    fenetre.Grille->setCurrentCell(1, 1);

    const size_t types = application.etat.Circuit.Liste_TypeCompo.size();
    QTest::keyClick(fenetre.Grille, Qt::Key_O);
    // Opening ordre.krt adds its two types. The first open raises no Mess dialog.
    EXPECT_EQ(application.etat.Circuit.Liste_TypeCompo.size(), types + 2);
    EXPECT_TRUE(textesMess.empty());
    fenetre.M_FichierOuvrir->trigger();
    EXPECT_EQ(application.etat.Circuit.Liste_TypeCompo.size(), types + 4);
    // The second open adds the same two types again and reports the clashes in one Mess dialog.
    ASSERT_EQ(textesMess.size(), 1u) << "the second time, the clash report";
    EXPECT_TRUE(fenetre.isVisible());

    QTest::keyClick(fenetre.Grille, Qt::Key_L);
    ASSERT_EQ(pages.Pages.size(), 1u);
    // Locate opens the folder holding the library as a local URL.
    EXPECT_EQ(pages.Pages[0], QUrl::fromLocalFile(QString::fromStdString(recherche.Chemin().string())));
}

// A library is judged from its first bytes, as every reader judges a file:
// one whose header lies beyond them, which the library reader refuses, is
// found by no search; one whose type lies far into it is found by the type.
TEST_F(GestionnaireTest, ALibraryIsJudgedFromItsFirstBytesAndItsTypeMayLieFarIntoIt)
{
    const std::string ordre = LireFixture("bibliotheques", "ordre.krt");
    // LimiteEnteteFichier spaces push the header past the first bytes read, so even the search
    // without criteria leaves this file out.
    recherche.Ecrire("entete-loin.krt", std::string(LimiteEnteteFichier, ' ') + ordre);
    std::string typeLoin = ordre;
    // 100000 spaces before "Strap" place the type deep into the file; the type search still finds
    // it.
    typeLoin.insert(typeLoin.find("\"Strap\""), 100000, ' ');
    recherche.Ecrire("type-loin.krt", typeLoin);
    Tobrik& tobrik = Demarrer();
    GestionnaireKRT& fenetre = OuvrirGestionnaireKRT(tobrik);
    Chercher(fenetre, recherche.Chemin());
    EXPECT_EQ(Noms(fenetre, 0), std::vector<std::string>{"type-loin.krt"});

    QTest::mouseClick(fenetre.CdPrecedent, Qt::LeftButton);
    fenetre.ChkID->setChecked(true);
    fenetre.findChild<QLineEdit*>("TxtID")->setText("Strap");
    Chercher(fenetre, recherche.Chemin());
    EXPECT_EQ(Noms(fenetre, 0), std::vector<std::string>{"type-loin.krt"});
}

// Looking for a type, the search meets a huge file of zeros named as a
// library and a pipe so named with a writer waiting on it: it finds the real
// library, sets the huge file aside from its first bytes, and never opens the
// pipe.
TEST_F(GestionnaireTest, ATypeSearchSetsAsideAHugeStrangerFromItsFirstBytesAndLeavesAPipeUnopened)
{
    // Skipped where the bytes read by the process cannot be measured.
    if (!OctetsLus())
        GTEST_SKIP() << SansOctetsLus;
    recherche.Ecrire("ordre.krt", LireFixture("bibliotheques", "ordre.krt"));
    // A hollow file of 2^30 bytes, named as a library.
    recherche.EcrireCreux("enorme.krt", "", uintmax_t{1} << 30);
    EcrivainEnAttente ecrivain(recherche.Chemin() / "tube.krt");
    if (!ecrivain.Possible())
        GTEST_SKIP() << SansEcrivainEnAttente;
    Tobrik& tobrik = Demarrer();
    GestionnaireKRT& fenetre = OuvrirGestionnaireKRT(tobrik);
    fenetre.ChkID->setChecked(true);
    fenetre.findChild<QLineEdit*>("TxtID")->setText("Strap");
    const uint64_t avant = *OctetsLus();
    Chercher(fenetre, recherche.Chemin());
    // The whole search reads less than 2^20 bytes, so the huge file is set aside from its start.
    EXPECT_LT(*OctetsLus() - avant, uint64_t{1} << 20);
    EXPECT_EQ(Noms(fenetre, 0), std::vector<std::string>{"ordre.krt"});
    // The writer still waits, so nothing opened the pipe.
    EXPECT_TRUE(ecrivain.EnAttente());
}

// A Latin-1 name and a stray byte are no UTF-8: the row shows the file's date
// and size, and the actions reach the file by its own bytes.
TEST_F(GestionnaireTest, FilesWhoseNamesAreNotUtf8ShowTheirDateAndSizeAndOpen)
{
    // Two board names whose bytes are not valid UTF-8, with the same content, so both rows show
    // the same size.
    const std::vector<std::string> noms{"caf\xE9.krb", "\xFF\xFEx.krb"};
    for (const std::string& nom : noms)
        recherche.Ecrire(nom, LireFixture("editor", "carte.krb"));
    recherche.Ecrire("biblioth\xE8que.krt", LireFixture("editor", "essai.krt"));
    Tobrik& tobrik = Demarrer({carte.string(), bibliotheque.string()});
    Gestionnaire& fenetre = OuvrirGestionnaire(tobrik);
    Chercher(fenetre, recherche.Chemin());
    ASSERT_EQ(fenetre.Grille->rowCount(), 3);
    const QString taille = fenetre.Grille->item(1, 8)->text();
    for (int ligne = 1; ligne <= 2; ++ligne) {
        EXPECT_EQ(fenetre.Grille->item(ligne, 7)->text(), QDate::currentDate().toString("dd/MM/yyyy"));
        EXPECT_EQ(fenetre.Grille->item(ligne, 8)->text(), taille);
        EXPECT_NE(taille, "0 o");
        // The row order is not fixed, so each open may land on either name; both are accepted
        // below.
        fenetre.Grille->setCurrentCell(ligne, 2);
        fenetre.M_FichierOuvrir->trigger();
        EXPECT_TRUE(boite.appels.empty()) << ligne;
        EXPECT_TRUE(application.etat.NomFichierKRB == (recherche.Chemin() / noms[0]).string() ||
                    application.etat.NomFichierKRB == (recherche.Chemin() / noms[1]).string());
        // Each open replaces the board with the three components of carte.krb and asks nothing.
        EXPECT_EQ(application.etat.Circuit.Liste_Composant.size(), 3u);
    }
    QTest::keyClick(fenetre.Grille, Qt::Key_L);
    ASSERT_EQ(pages.Pages.size(), 1u);
    EXPECT_EQ(pages.Pages[0], QUrl::fromLocalFile(QString::fromStdString(recherche.Chemin().string())));

    // A folder of such a name, chosen with "Parcourir...", is walked by its bytes.
    const fs::path sous = recherche.Chemin() / "r\xE9p";
    // A subfolder with a non-UTF-8 name, chosen through the chooser with a trailing '/', is walked
    // by its own bytes.
    fs::create_directory(sous);
    recherche.Ecrire("r\xE9p/seul.krb", Document("", "", "Seul", ""));
    QTest::mouseClick(fenetre.CdPrecedent, Qt::LeftButton);
    choix.reponses = {sous.string() + "/"};
    QTest::mouseClick(fenetre.RechParcourir, Qt::LeftButton);
    QTest::mouseClick(fenetre.CdRech, Qt::LeftButton);
    EXPECT_EQ(Noms(fenetre, 6), std::vector<std::string>{"seul.krb"});

    GestionnaireKRT& bibliotheques = OuvrirGestionnaireKRT(tobrik);
    Chercher(bibliotheques, recherche.Chemin());
    ASSERT_EQ(bibliotheques.Grille->rowCount(), 2);
    EXPECT_EQ(bibliotheques.Grille->item(1, 1)->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    bibliotheques.Grille->setCurrentCell(1, 1);
    const size_t types = application.etat.Circuit.Liste_TypeCompo.size();
    bibliotheques.M_FichierOuvrir->trigger();
    EXPECT_GT(application.etat.Circuit.Liste_TypeCompo.size(), types);
    EXPECT_TRUE(boite.appels.empty());
    // The library added last carries its path with the raw bytes of its name.
    const std::vector<NomFichierKRT>& ajoutees = tobrik.Bibliotheques().Liste_KRT;
    ASSERT_FALSE(ajoutees.empty());
    EXPECT_EQ(ajoutees.back().Path, (recherche.Chemin() / "biblioth\xE8que.krt").string());
}

TEST_F(GestionnaireTest, TheResultsPageKeepsItsMaximisedStateAndTheCriteriaPageIsNeverMaximised)
{
    Tobrik& tobrik = Demarrer();
    Gestionnaire& fenetre = OuvrirGestionnaire(tobrik);
    const QSize criteres = fenetre.size();
    Chercher(fenetre, recherche.Chemin());
    fenetre.showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(fenetre.isMaximized());
    // Going back to the criteria page un-maximises the window and restores the criteria size.
    QTest::mouseClick(fenetre.CdPrecedent, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(fenetre.isMaximized());
    EXPECT_EQ(fenetre.size(), criteres);
    // Showing the results page again brings back its maximised state.
    QTest::mouseClick(fenetre.CdRechRap, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(fenetre.isMaximized());
    Chercher(fenetre, recherche.Chemin());
    QCoreApplication::processEvents();
    EXPECT_TRUE(fenetre.isMaximized()) << "a new search keeps it";
}

} // namespace
