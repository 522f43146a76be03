/*
 * Drives the InfoProjet window through the programmed displayer. The fixture seeds an author and a
 * C_Nom text holding CR LF and quotes, and Ouvrir installs a callback before Show1 opens the
 * window. The tests check four things. OK copies the boxes back with CR LF line breaks and always
 * marks the document modified. Annuler and Escape change nothing. Defaut writes a defaults file in
 * the temporary folder, asking through the recorded box first when the file already exists. Only
 * the comment box whose option is selected is shown.
 */
#include "core/common/FichierDisque.h"
#include "core/model/EtatApplication.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierTemporaire.h"
#include "support/RepondreParEntree.h"
#include "ui/common/InfoProjet.h"
#include "ui/common/ServicesFenetres.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class InfoProjetTest : public ::testing::Test {
protected:
    InfoProjetTest()
    {
        etat.InfosCircuit.Auteur = "Jean";
        // The CR LF and the quotes test the round trip: the box shows LF alone, and OK restores CR
        // LF, so after a line is appended the stored text reads "R1, R2\r\n\"C3\"\r\nligne 3".
        etat.InfosCircuit.C_Nom = "R1, R2\r\n\"C3\"";
    }

    // Opens the window and lets `reponse` act on it as a user would.
    void Ouvrir(std::function<void(InfoProjet&)> reponse)
    {
        afficheur.reponse = [reponse](QDialog& dialogue) { reponse(static_cast<InfoProjet&>(dialogue)); };
        fenetre.Show1();
    }

    // Textes holds the boxes under a base type; the tests show index 0 feeding Auteur and index 5
    // feeding Projet.
    QLineEdit& Ligne(size_t index) { return *static_cast<QLineEdit*>(fenetre.Textes[index]); }

    DossierTemporaire dossier;
    EtatApplication etat;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    InfoProjet fenetre{ServicesFenetres{etat, dossier.Chemin(), boite, afficheur}};
};

} // namespace

TEST_F(InfoProjetTest, OkStoresTheTextsWithTheirLineBreaksAndMarksTheDocumentModified)
{
    Ouvrir([](InfoProjet& f) {
        EXPECT_EQ(f.C_Nom->toPlainText(), "R1, R2\n\"C3\"") << "Qt's text box holds LF alone";
        // appendPlainText adds its text on a new line, which comes back as a third line separated
        // by CR LF.
        f.C_Nom->appendPlainText("ligne 3");
        static_cast<QLineEdit*>(f.Textes[5])->setText("Ampli");
        QTest::mouseClick(f.CD_OK, Qt::LeftButton);
    });
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_EQ(fenetre.Tag, "OK");
    EXPECT_EQ(etat.InfosCircuit.C_Nom, "R1, R2\r\n\"C3\"\r\nligne 3");
    EXPECT_EQ(etat.InfosCircuit.Projet, "Ampli");
    EXPECT_EQ(etat.InfosCircuit.Auteur, "Jean");
    EXPECT_TRUE(etat.DocumentModifie);

    // The flag is reset so that the next OK, made without any edit, shows that OK sets it by
    // itself.
    etat.DocumentModifie = false;
    Ouvrir([](InfoProjet& f) { QTest::mouseClick(f.CD_OK, Qt::LeftButton); });
    EXPECT_TRUE(etat.DocumentModifie) << "OK without a change still marks the document modified";
}

TEST_F(InfoProjetTest, CancelKeepsTheTextsAndTheNextOpeningShowsThemAgain)
{
    Ouvrir([](InfoProjet& f) {
        static_cast<QLineEdit*>(f.Textes[0])->setText("Paul");
        QTest::mouseClick(f.CD_Annuler, Qt::LeftButton);
    });
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_EQ(fenetre.Tag, "");
    EXPECT_EQ(etat.InfosCircuit.Auteur, "Jean");
    EXPECT_FALSE(etat.DocumentModifie);
    // The hidden box still holds the edit, yet the next opening below shows "Jean" again, so
    // opening reloads the boxes from etat.
    EXPECT_EQ(Ligne(0).text(), "Paul") << "the boxes keep the edit while hidden";

    Ouvrir([](InfoProjet& f) {
        EXPECT_EQ(static_cast<QLineEdit*>(f.Textes[0])->text(), "Jean");
        // Escape closes the window the same way Annuler does.
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_EQ(etat.InfosCircuit.Auteur, "Jean");
}

TEST_F(InfoProjetTest, DefaultsAreStoredFromTheBoxesAndReadBack)
{
    Ouvrir([](InfoProjet& f) {
        static_cast<QLineEdit*>(f.Textes[0])->setText("Paul");
        // On the first Defaut no defaults file exists yet, so it is written without a question.
        QTest::mouseClick(f.CD_Defaut, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible()) << "the window stays open";
        QTest::mouseClick(f.CD_Annuler, Qt::LeftButton);
    });
    EXPECT_TRUE(boite.appels.empty()) << "no defaults file yet: no question";
    EXPECT_EQ(etat.InfosCircuit.Auteur, "Jean") << "storing defaults does not change the document";

    EtatApplication autre;
    // A second window on a fresh state, sharing the same folder, reads the defaults back, which
    // proves they reached the disk.
    InfoProjet lecteur{ServicesFenetres{autre, dossier.Chemin(), boite, afficheur}};
    lecteur.LireDefaut();
    EXPECT_EQ(autre.InfosCircuit.Auteur, "Paul");
    EXPECT_EQ(autre.InfosCircuit.C_Nom, "R1, R2\r\n\"C3\"");

    // An existing file is replaced only after OK.
    const auto avant = LireFichierEntier(dossier.Chemin() / "Tobrik.DIP");
    // The replies are used in order: the first Defaut click gets Annuler and writes nothing, and
    // the second gets OK and replaces the file with "Marie".
    boite.reponses = {ReponseMessage::Annuler, ReponseMessage::OK};
    Ouvrir([](InfoProjet& f) {
        static_cast<QLineEdit*>(f.Textes[0])->setText("Marie");
        QTest::mouseClick(f.CD_Defaut, Qt::LeftButton);
        QTest::mouseClick(f.CD_Defaut, Qt::LeftButton);
        QTest::mouseClick(f.CD_Annuler, Qt::LeftButton);
    });
    // One question per click, because the file existed both times.
    ASSERT_EQ(boite.appels.size(), 2u);
    EXPECT_EQ(boite.appels[0].texte, "SauverDefaut");
    EXPECT_EQ(boite.appels[0].titre, "SauverDefautT");
    EXPECT_EQ(boite.appels[0].boutons, BoutonsMessage::OKAnnulerDefautAnnuler);
    lecteur.LireDefaut();
    EXPECT_EQ(autre.InfosCircuit.Auteur, "Marie");

    // Enter on the program's own box keeps the stored defaults.
    boite.repondre = RepondreParEntree;
    // RepondreParEntree presses Enter on a real box, and for OKAnnulerDefautAnnuler Enter gives
    // Annuler, so "Marie" stays stored.
    Ouvrir([](InfoProjet& f) {
        static_cast<QLineEdit*>(f.Textes[0])->setText("Luc");
        QTest::mouseClick(f.CD_Defaut, Qt::LeftButton);
        QTest::mouseClick(f.CD_Annuler, Qt::LeftButton);
    });
    ASSERT_EQ(boite.appels.size(), 3u);
    lecteur.LireDefaut();
    EXPECT_EQ(autre.InfosCircuit.Auteur, "Marie");
}

TEST_F(InfoProjetTest, OnlyTheSelectedCommentShows)
{
    Ouvrir([](InfoProjet& f) {
        EXPECT_TRUE(f.C_Nom->isVisible());
        // Choosing Choix_Typ shows and enables C_Typ and hides and disables the two other comment
        // boxes.
        QTest::mouseClick(f.Choix_Typ, Qt::LeftButton);
        EXPECT_TRUE(f.C_Typ->isVisible() && f.C_Typ->isEnabled());
        for (QPlainTextEdit* autre : {f.C_Nom, f.C_Imp})
            EXPECT_FALSE(autre->isVisible() || autre->isEnabled());
        QTest::mouseClick(f.CD_Annuler, Qt::LeftButton);
    });
    Ouvrir([](InfoProjet& f) {
        // The option keeps its state between openings, unlike the text boxes, which are reloaded.
        EXPECT_TRUE(f.Choix_Typ->isChecked()) << "the option stays selected between uses";
        EXPECT_TRUE(f.C_Typ->isVisible());
        QTest::mouseClick(f.CD_Annuler, Qt::LeftButton);
    });
}
