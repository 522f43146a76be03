/*
 * Checks that changing the interface language from the Language menu rewrites the main window's
 * composed texts and an open type editor's, while selections, indexes and the chosen type stay
 * put. The fixture starts the program with the first chooser cancelled, so it runs in English. It
 * also writes a test language whose words are bracketed marks. Each ChangerLangue stores the
 * wanted name in `choisie` and triggers the menu; the modal answerer then picks that entry in the
 * chooser. Tests read combo entries, labels and the previews' cover before and after each switch.
 */
#include "support/AccesTobrik.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/ChoixFichierProgramme.h"
#include "support/DossierProgramme.h"
#include "core/model/EtatApplication.h"
#include "ui/common/BoiteImage.h"
#include "ui/common/ImagePCB.h"
#include "ui/common/LabelCliquable.h"
#include "ui/common/TraductionFeuilles.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/BoutonsModeSouris.h"
#include "ui/editor/PanneauxPrev.h"
#include "ui/editor/Tobrik.h"
#include "ui/language/LNG_Choix.h"
#include "ui/typeeditor/TypeCompoEdit.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

// A language file of the program's signature whose words are marks, so that
// a test reads which composed text took them.
std::string LangueEssai()
{
    // "Essai" is the name the tests later pick in the chooser and find again in NomLangue.
    std::string octets = "\"TOBRIK\"\r\n\"Essai\"\r\n";
    const auto message = [&octets](const char* cle, const std::string& texte) {
        // Each message is a line holding 3, the section, the key and the text's byte count, then
        // the text on a line of its own; for "[Face]" the count is 6.
        octets += "3,\"Tobrik\",\"" + std::string(cle) + "\"," + std::to_string(texte.size()) + "\r\n" + texte + "\r\n";
    };
    message("Face", "[Face]");
    message("Grille", "[Grid]");
    // The key carries index 7, the grid-step menu item the first test triggers.
    message("Menu_GrillePas(7)", "[Own]");
    message("MotMenuGrilleVisible", "[Show]");
    message("ModeSourisAdj1", "[Rectangle]");
    message("ModeSourisAdj2", "[One by one]");
    message("EP_Rien", "[Nothing]");
    message("TextePrevLigne1", "[Cover 1]");
    message("TextePrevLigne2", "[Cover 2]");
    message("TextePrevLigne3", "[Cover 3]");
    return octets;
}

// A first start whose chooser is cancelled (English), then the Language
// menu's chooser answered with `choisie`.
class TobrikLangueTextesTest : public ::testing::Test {
protected:
    // Every member initialiser, the start in Demarrer included, runs before this body, so the file
    // lands in the folder after start-up.
    TobrikLangueTextesTest() { programme.Ecrire("TobrikXX.LNG", LangueEssai()); }

    Tobrik& Demarrer()
    {
        // At the first start `choisie` is still empty, no entry matches it, and Annuler keeps
        // English; any other dialog is only hidden.
        afficheur.reponse = [this](QDialog& dialogue) {
            auto* choix = qobject_cast<LNG_Choix*>(&dialogue);
            if (!choix) {
                dialogue.hide();
                return;
            }
            // MatchExactly, so the whole displayed name must equal `choisie`.
            const QList<QListWidgetItem*> trouves = choix->Liste_LNG->findItems(choisie, Qt::MatchExactly);
            if (trouves.isEmpty()) {
                QTest::mouseClick(choix->Cmd_Annuler, Qt::LeftButton);
                return;
            }
            choix->Liste_LNG->setCurrentItem(trouves.first());
            QTest::mouseClick(choix->Cmd_OK, Qt::LeftButton);
        };
        EXPECT_EQ(application.Demarrer({}), SuiteProgramme::Continuer);
        application.FenetrePrincipale()->Sortie().Terminer = [] {};
        return *application.FenetrePrincipale();
    }

    void ChangerLangue(const QString& langue)
    {
        choisie = langue;
        Controles(tobrik).Menu_LangueChanger->trigger();
        // An ASSERT here only leaves this helper; the calling test carries on.
        ASSERT_EQ(application.langue.NomLangue(), langue.toStdString());
    }

    void Mode(int index)
    {
        QTest::mouseClick((*Controles(tobrik).ImModeSouris)[static_cast<std::size_t>(index)], Qt::LeftButton);
    }

    static QStringList Entrees(const QComboBox& liste)
    {
        QStringList textes;
        for (int i = 0; i < liste.count(); ++i)
            textes << liste.itemText(i);
        return textes;
    }

    // copy() detaches the image, so a later rewrite of the cache cannot alter a snapshot kept for
    // comparison.
    QImage Couverture() const { return Controles(tobrik).Prev->PrevCache->Image().Image().copy(); }

    DossierProgramme programme;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ChoixFichierProgramme choix;
    // The four helpers are declared above, so they exist before the application is built with
    // them.
    ApplicationTobrik application{programme.Chemin(), boite, afficheur, &choix};
    EtatApplication& etat = application.etat;
    QString choisie;
    // Declared last, so Demarrer runs with every other member already built and `choisie` empty.
    Tobrik& tobrik = Demarrer();
};

} // namespace

TEST_F(TobrikLangueTextesTest, TheComposedTextsTakeTheWordsOfTheNewLanguage)
{
    // With the own step preset to 25, triggering item 7 makes 25 the step the label and menu text
    // must show.
    etat.Vue.PasGrillePerso = 25.f;
    Controles(tobrik).Menu_GrillePas[7]->trigger();
    // Index 2 is the third face, "1 cms (CU2)" in the test language below.
    Controles(tobrik).MC_Face->setCurrentIndex(2);
    // The English cover, taken before the switch, is what the last check expects back.
    const QImage anglaise = Couverture();
    // Mode 2 is not the pointer mode, which is why MR_Explications must show the "nothing" word.
    Mode(2);

    ChangerLangue("Essai");
    EXPECT_EQ(Entrees(*Controles(tobrik).MC_Face),
              (QStringList{"[Face] 1 (CU1 & CU2)", "[Face] 2 (CU1 & CU2)", "[Face] 1 cms (CU2)", "[Face] 2 cms (CU1)"}));
    EXPECT_EQ(Controles(tobrik).MC_Face->currentIndex(), 2);
    const QString grille = Controles(tobrik).LabelGrille->text();
    EXPECT_TRUE(grille.startsWith("[Grid]") && grille.contains("25")) << grille.toStdString();
    const QString perso = Controles(tobrik).Menu_GrillePas[7]->text();
    EXPECT_TRUE(perso.startsWith("[Own]") && perso.contains("25")) << perso.toStdString();
    EXPECT_TRUE(Controles(tobrik).Menu_GrilleVisible->text().startsWith("[Show]"));
    // Either word may be right; the current selection style decides which.
    EXPECT_EQ(Controles(tobrik).MM_Explications->text(), Aiguillage(tobrik).Selection.StyleRectangle ? "[Rectangle]" : "[One by one]");
    EXPECT_EQ(Controles(tobrik).MR_Explications->text(), "[Nothing]") << "outside the pointer mode";
    EXPECT_NE(Couverture(), anglaise) << "the previews' cover is written again";

    ChangerLangue("English");
    // The English word comes from the loaded language rather than a literal, so the check holds
    // whatever that word is.
    EXPECT_EQ(Controles(tobrik).MC_Face->itemText(0).toStdString(),
              application.langue.MessageLangue("Tobrik", "Face") + " 1 (CU1 & CU2)");
    EXPECT_EQ(Couverture(), anglaise);
}

TEST_F(TobrikLangueTextesTest, ThePointerPanelsFacesAreRewrittenForAComponentOnly)
{
    // A track alone on the board, taken with the pointer.
    auto piste = std::make_shared<Piste>();
    // At 0.12 pixel per mil, the click point (150, 96) lands at (1250, 800), on this track between
    // its two nodes.
    piste->AddNoeud(1000, 800);
    piste->AddNoeud(2000, 800);
    etat.Circuit.Liste_Piste.push_back(piste);
    Mode(1);
    QTest::mouseMove(Controles(tobrik).ImagePCB, QPoint(150, 96));
    QTest::mouseClick(Controles(tobrik).ImagePCB, Qt::LeftButton, {}, QPoint(150, 96));
    const QStringList faces = Entrees(*Controles(tobrik).MR_Face);
    // A track offers only two faces; their texts must come through the switch unchanged.
    ASSERT_EQ(faces.size(), 2);
    const int index = Controles(tobrik).MR_Face->currentIndex();

    ChangerLangue("Essai");
    EXPECT_EQ(Entrees(*Controles(tobrik).MR_Face), faces);
    EXPECT_EQ(Controles(tobrik).MR_Face->currentIndex(), index);
}

TEST_F(TobrikLangueTextesTest, AClosedTypeEditorIsLeftAlone)
{
    // The editor opens in English, where Choix_ID is hidden.
    Controles(tobrik).M_EditionEditeurTypeCompo->trigger();
    auto* editeur = qobject_cast<TypeCompoEdit*>(FenetreOuverte("TypeCompoEdit"));
    ASSERT_NE(editeur, nullptr);
    ASSERT_FALSE(editeur->Choix_ID->isVisibleTo(editeur)) << "laid out for English names";
    editeur->M_FichierFermer_Click();
    ASSERT_FALSE(editeur->isVisible());

    // Its layout would follow French names if its refreshes ran.
    ChangerLangue("Fran\xc3\xa7" "ais");
    EXPECT_FALSE(editeur->Choix_ID->isVisibleTo(editeur));
}

TEST_F(TobrikLangueTextesTest, WithTheEditorOpenBothWindowsChangeLanguageAndKeepTheirChoices)
{
    // The main window starts this test in French, so the loop below switches away and back.
    ChangerLangue("Fran\xc3\xa7" "ais");
    auto& categories = *Controles(tobrik).MC_ListeCateg;
    auto& types = *Controles(tobrik).MC_ListeID;
    Mode(2);
    categories.setCurrentRow(3);
    types.setCurrentRow(1);
    // The type picked through the two lists; it must survive every switch as the same object.
    const TypeCompo* choisi = Aiguillage(tobrik).Placer.Placement.TypeCompoChoisi.get();
    ASSERT_NE(choisi, nullptr);

    Controles(tobrik).M_EditionEditeurTypeCompo->trigger();
    auto* editeur = qobject_cast<TypeCompoEdit*>(FenetreOuverte("TypeCompoEdit"));
    ASSERT_TRUE(editeur && editeur->isVisible());
    // The queued path answers the editor's open-file question.
    choix.reponses.push_back((programme.Chemin() / "Tobrik.DAT").string());
    editeur->M_FichierOuvrir_Click();
    editeur->Choix_ID->setCurrentIndex(2);
    const QString francais = editeur->Choix_ID->currentText();

    for (const QString langue : {"English", "Fran\xc3\xa7" "ais"}) {
        ChangerLangue(langue);
        const bool anglais = langue == "English";
        EXPECT_EQ(categories.currentRow(), 3);
        EXPECT_EQ(types.currentRow(), 1);
        // English shows the alias names, French the base names, of the same rows.
        EXPECT_EQ(categories.currentItem()->text().toStdString(), anglais ? choisi->Categ_Alias : choisi->Categ);
        EXPECT_EQ(types.currentItem()->text().toStdString(), anglais ? choisi->ID_Alias : choisi->ID);
        EXPECT_EQ(Aiguillage(tobrik).Placer.Placement.TypeCompoChoisi.get(), choisi);

        EXPECT_TRUE(editeur->windowTitle().startsWith(anglais ? "Tobrik - Component type editor"
                                                              : "Tobrik - Editeur de types de composants"))
            << editeur->windowTitle().toStdString();
        EXPECT_EQ(editeur->CD_TypeCompo_Nouveau->text(), anglais ? "New" : "Nouveau");
        // One language at a time: the names of the interface's language.
        EXPECT_EQ(editeur->Choix_ID->isVisibleTo(editeur), !anglais);
        EXPECT_EQ(editeur->Choix_ID_Alias->isVisibleTo(editeur), anglais);
        EXPECT_EQ(editeur->Choix_ID->currentIndex(), 2);
        EXPECT_EQ(editeur->Choix_ID->currentText(), francais);
        // " [" shows that the colour's name was written into the tooltip again.
        EXPECT_TRUE(editeur->Choix_SCouleur3D->toolTip().contains(" [")) << "the colour's name is written again";
    }
}
