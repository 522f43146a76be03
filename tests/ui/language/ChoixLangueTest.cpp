/*
 * Tests the language chooser against a temporary folder of language files. The fixture writes two
 * TOBRIK files and one AUTRE file, loads the English one into the shared Langue, and builds a
 * window named Fenetre with one label. Each test puts a reply on the modal displayer that drives
 * the LNG_Choix dialog as a user would. It then calls ChoisirLangue with the program's tag and
 * checks the result, the language now loaded and the chooser's state. The members start in
 * declaration order, so choixLangue, which takes the folder, language and displayer, is declared
 * after all three.
 */
#include "core/language/ChargerFichierLangue.h"
#include "support/AfficheurModalProgramme.h"
#include "support/DossierTemporaire.h"
#include "ui/language/ChoixLangue.h"
#include "ui/language/LNG_Choix.h"
#include "ui/common/TraductionFeuilles.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ChoixLangueTest : public ::testing::Test {
protected:
    ChoixLangueTest()
    {
        // The English file has a caption record for the chooser itself, with an empty control
        // name, and one for Fenetre's Etiquette. The test can therefore see both the dialog and an
        // ordinary window translated.
        dossier.Ecrire("TobrikEN.LNG", "\"TOBRIK\"\r\n\"English\"\r\n"
                                       "1,\"LNG_Choix\",\"\",\"Caption\",18\r\nChoose a language:\r\n"
                                       "1,\"Fenetre\",\"Etiquette\",\"Caption\",5\r\nLabel\r\n");
        // The French file has a message record but no caption for Etiquette. After the switch the
        // label is expected to show its own text again.
        dossier.Ecrire("TobrikFR.LNG", "\"TOBRIK\"\r\n\"Fran\xE7" "ais\"\r\n3,\"Tobrik\",\"QuitterTitre\",7\r\nQuitter\r\n");
        // This file has another tag, so it must not be offered for TOBRIK; the list checked below
        // has two entries.
        dossier.Ecrire("Autre.LNG", "\"AUTRE\"\r\n\"Autre\"\r\n");
        EXPECT_TRUE(ChargerFichierLangue(langue, dossier.Chemin() / "TobrikEN.LNG"));
        // These object names are what the records' window and control fields are matched against.
        fenetre.setObjectName("Fenetre");
        etiquette->setObjectName("Etiquette");
    }

    // Reads the entries through Fenetre() in display order. It works inside a reply while the
    // dialog is shown and also after ChoisirLangue returns.
    QStringList ListeAffichee() const
    {
        QStringList noms;
        for (int i = 0; i < choixLangue.Fenetre()->Liste_LNG->count(); ++i)
            noms << choixLangue.Fenetre()->Liste_LNG->item(i)->text();
        return noms;
    }

    DossierTemporaire dossier;
    Langue langue;
    AfficheurModalProgramme afficheur;
    ChoixLangue choixLangue{langue, dossier.Chemin(), afficheur};
    QWidget fenetre;
    // Its Qt parent, fenetre, owns and deletes it. fenetre is declared first, so it exists when
    // this initializer runs.
    QLabel* etiquette = new QLabel("Etiquette", &fenetre);
};

TEST_F(ChoixLangueTest, OffersTheTobrikFilesAndLoadsTheOneChosen)
{
    // English is applied first so the later "Etiquette" proves the French switch retranslated the
    // window.
    TraduireFeuille(langue, "Fenetre");
    ASSERT_EQ(etiquette->text(), "Label");
    QString titreAffiche;
    QStringList listeAffichee;
    afficheur.reponse = [&](QDialog& dialogue) {
        auto& choix = static_cast<LNG_Choix&>(dialogue);
        titreAffiche = choix.windowTitle();
        listeAffichee = ListeAffichee();
        // No row starts selected, not even the language in use.
        EXPECT_TRUE(choix.Liste_LNG->selectedItems().isEmpty());
        // Row 1 is "Français", given the order English, Français checked below.
        choix.Liste_LNG->setCurrentRow(1);
        QTest::mouseClick(choix.Cmd_OK, Qt::LeftButton);
    };

    EXPECT_EQ(choixLangue.ChoisirLangue("TOBRIK"), ResultatChoixLangue::Chargee);

    EXPECT_EQ(titreAffiche, "Choose a language:");
    EXPECT_EQ(listeAffichee, QStringList({"English", "Français"}));
    EXPECT_EQ(langue.NomLangue(), "Français");
    EXPECT_EQ(langue.MessageLangue("Tobrik", "QuitterTitre"), "Quitter");
    // Tag keeps the closing button's name; the cancel test below shows it empty.
    EXPECT_EQ(choixLangue.Fenetre()->Tag, "OK");
    EXPECT_FALSE(choixLangue.Fenetre()->isVisible());
    // Every open window is retranslated, the hidden chooser as well.
    EXPECT_EQ(etiquette->text(), "Etiquette");
    EXPECT_EQ(choixLangue.Fenetre()->windowTitle(), "Choix de la langue :");
}

TEST_F(ChoixLangueTest, CancelCloseOrNoSelectionLeavesTheLanguageAsItWas)
{
    // Four ways to leave without choosing, each expected to give Inchangee and keep English.
    const struct {
        const char* cas;
        std::function<void(LNG_Choix&)> reponse;
    } cas[] = {
        {"Annuler", [](LNG_Choix& choix) {
             choix.Liste_LNG->setCurrentRow(1);
             QTest::mouseClick(choix.Cmd_Annuler, Qt::LeftButton);
         }},
        {"close box", [](LNG_Choix& choix) {
             choix.Liste_LNG->setCurrentRow(1);
             choix.close();
         }},
        {"Escape", [](LNG_Choix& choix) {
             choix.Liste_LNG->setCurrentRow(1);
             QTest::keyClick(&choix, Qt::Key_Escape);
         }},
        {"OK without a selection", [](LNG_Choix& choix) { QTest::mouseClick(choix.Cmd_OK, Qt::LeftButton); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        // Captures c by reference, which lasts until ChoisirLangue returns within this iteration.
        afficheur.reponse = [&](QDialog& dialogue) { c.reponse(static_cast<LNG_Choix&>(dialogue)); };
        EXPECT_EQ(choixLangue.ChoisirLangue("TOBRIK"), ResultatChoixLangue::Inchangee);
        EXPECT_EQ(langue.NomLangue(), "English");
        EXPECT_FALSE(choixLangue.Fenetre()->isVisible());
    }
}

TEST_F(ChoixLangueTest, TheChooserIsKeptBetweenUsesWithItsListRefilled)
{
    afficheur.reponse = [](QDialog& dialogue) {
        QTest::mouseClick(static_cast<LNG_Choix&>(dialogue).Cmd_Annuler, Qt::LeftButton);
    };
    choixLangue.ChoisirLangue("TOBRIK");
    LNG_Choix* premier = choixLangue.Fenetre();
    EXPECT_EQ(premier->Tag, "");

    // Written after the first use, so the second showing must rescan the folder to list it.
    dossier.Ecrire("TobrikDE.LNG", "\"TOBRIK\"\r\n\"Deutsch\"\r\n");
    afficheur.reponse = [&](QDialog&) {
        EXPECT_EQ(ListeAffichee(), QStringList({"Deutsch", "English", "Français"}));
        // A double click, as the system delivers it: a click, then the double-click event.
        const QPoint point = premier->Liste_LNG->visualItemRect(premier->Liste_LNG->item(0)).center();
        QTest::mouseClick(premier->Liste_LNG->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(premier->Liste_LNG->viewport(), Qt::LeftButton, {}, point);
    };
    EXPECT_EQ(choixLangue.ChoisirLangue("TOBRIK"), ResultatChoixLangue::Chargee);
    EXPECT_EQ(choixLangue.Fenetre(), premier);
    EXPECT_EQ(langue.NomLangue(), "Deutsch");
    // Two showings: both went through the same kept dialog.
    EXPECT_EQ(afficheur.appels, 2);
}

} // namespace
