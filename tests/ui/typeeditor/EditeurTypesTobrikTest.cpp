/*
 * Drives the whole program: ApplicationTobrik starts with no document, Ctrl+E opens the
 * component-type editor, and types are made through the naming dialog. The fixture answers that
 * dialog from `noms`, which Creer sets just before it clicks "new type". The tests save a library
 * and open it again, close the program with unsaved changes, and carry a library onto the board.
 * That last test places a type, then re-reads the library after an edit.
 */
#include "EditeurEssai.h"

#include "core/common/FichierDisque.h"
#include "support/AccesTobrik.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/ChoixFichierProgramme.h"
#include "support/DossierProgramme.h"
#include "support/RepondreParEntree.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/common/BoiteImage.h"
#include "ui/common/ImagePCB.h"
#include "ui/editor/BoutonsModeSouris.h"
#include "ui/editor/Tobrik.h"
#include "ui/language/LNG_Choix.h"
#include "ui/typeeditor/ChoixCouleur.h"
#include "ui/typeeditor/ListeRapide.h"
#include "ui/typeeditor/TypeCompoEditChoixImg.h"
#include "ui/typeeditor/TypeCompoEdit.h"
#include "ui/typeeditor/TypeCompoEditNouv.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The main window started with no document and French type names, its editor opened by
// Ctrl+E.
class EditeurTypesTobrikTest : public ::testing::Test {
protected:
    EditeurTypesTobrikTest()
    {
        // Each modal dialog passes through here. The language choice is cancelled and the naming
        // dialog is filled from `noms`. Every dialog is then hidden, so the modal call returns.
        afficheur.reponse = [this](QDialog& dialogue) {
            if (auto* choixLangue = qobject_cast<LNG_Choix*>(&dialogue))
                QTest::mouseClick(choixLangue->Cmd_Annuler, Qt::LeftButton);
            else if (auto* nouv = qobject_cast<TypeCompoEditNouv*>(&dialogue))
                Nommer(*nouv);
            dialogue.hide();
        };
        EXPECT_EQ(application.Demarrer({}), SuiteProgramme::Continuer);
        // Counts each time the program asks to end, so a kept program shows 0.
        tobrik().Sortie().Terminer = [this] { ++terminaisons; };
        // Type names edited in French.
        application.NomsAlias = false;
        tobrik().show();
        CtrlE();
    }

    // The shortcut, pressed while the main window is active.
    void CtrlE()
    {
        // The shortcut only reaches a window that is active, so the test waits for activation
        // before it sends the key.
        tobrik().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&tobrik()));
        QTest::keyClick(&tobrik(), Qt::Key_E, Qt::ControlModifier);
    }

    Tobrik& tobrik() { return *application.FenetrePrincipale(); }
    TypeCompoEdit* Editeur() { return tobrik().findChild<TypeCompoEdit*>(); }

    void Nommer(TypeCompoEditNouv& nouv)
    {
        // The "*" tags mark both names as typed by the user, as EditeurEssai::RepondreNoms also
        // does.
        nouv.TexteID_Tag = "*";
        nouv.TexteID_Alias_Tag = "*";
        nouv.TexteID->setText(QString::fromStdString(noms[0]));
        nouv.ListeCateg->setEditText(QString::fromStdString(noms[1]));
        nouv.TexteID_Alias->setText(QString::fromStdString(noms[2]));
        nouv.ListeCateg_Alias->setEditText(QString::fromStdString(noms[3]));
        nouv.Cmd_OK_Click();
    }

    // `noms` must be set before the click, because the click opens the naming dialog and Nommer
    // reads `noms` there.
    void Creer(std::array<std::string, 4> nouveaux)
    {
        noms = std::move(nouveaux);
        Editeur()->CD_TypeCompo_Nouveau->click();
    }

    DossierProgramme programme;
    DossierTemporaire documents;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ChoixFichierProgramme choix;
    ApplicationTobrik application{programme.Chemin(), boite, afficheur, &choix};
    std::array<std::string, 4> noms;
    int terminaisons = 0;
};

} // namespace

TEST_F(EditeurTypesTobrikTest, ALibraryMadeInTheEditorIsSavedAndOpensAgain)
{
    TypeCompoEdit* editeur = Editeur();
    ASSERT_NE(editeur, nullptr);
    ASSERT_TRUE(editeur->isVisible());
    editeur->M_FichierNouveau->trigger();
    Creer({"R", "R\xc3\xa9sistance", "", ""});
    Creer({"C", "Condensateur", "", ""});
    editeur->M_Bilingue->trigger();
    Creer({"D", "Diode", "Diode D", "Diodes"});
    // R and C got no alias and list their own names. D shows the alias given once the bilingual
    // mode is on.
    EXPECT_EQ(Entrees(*editeur->Choix_ID_Alias), (QStringList{"R", "C", "Diode D"}));

    // Found again by its category.
    editeur->Choix_Categ_Click();
    // The quick list is clicked at its first row twice. The test then expects Choix_ID to show the
    // first type.
    editeur->SelRapide_Liste->setCurrentRow(0);
    editeur->SelRapide_Liste->MouseDown();
    editeur->SelRapide_Liste->setCurrentRow(0);
    editeur->SelRapide_Liste->MouseDown();
    EXPECT_EQ(editeur->Choix_ID->currentIndex(), 0);

    const auto chemin = documents.Chemin() / "perso.krt";
    choix.reponses.push_back(chemin.string());
    EXPECT_EQ(editeur->M_FichierEnregistrer->shortcut(), QKeySequence("Ctrl+S"));
    editeur->M_FichierEnregistrer->trigger();
    // A disabled Save means the library has no unsaved changes left.
    EXPECT_FALSE(editeur->M_FichierEnregistrer->isEnabled());
    editeur->M_FichierFermer->trigger();
    EXPECT_FALSE(editeur->isVisible());

    CtrlE();
    EXPECT_TRUE(editeur->isVisible());
    // Closing the editor dropped its types, so Ctrl+E brings it back empty.
    EXPECT_TRUE(editeur->Liste_TypeCompoEdit.empty());
    choix.reponses.push_back(chemin.string());
    editeur->M_FichierOuvrir->trigger();
    EXPECT_EQ(Entrees(*editeur->Choix_ID), (QStringList{"R", "C", "D"}));
    EXPECT_EQ(Entrees(*editeur->Choix_ID_Alias), (QStringList{"R", "C", "Diode D"}));
    // After opening, the last of the three types is the current one.
    EXPECT_EQ(editeur->Choix_ID->currentIndex(), 2);
}

TEST_F(EditeurTypesTobrikTest, QuittingWithUnsavedLibraryChangesAsksAndEnterKeepsTheProgram)
{
    TypeCompoEdit* editeur = Editeur();
    Creer({"R", "Divers", "", ""});
    ASSERT_TRUE(editeur->M_FichierEnregistrer->isEnabled());
    // Enter takes the box's default answer, which here keeps the program running: no end is asked
    // and the unsaved type stays.
    boite.repondre = RepondreParEntree;
    tobrik().close();
    ASSERT_FALSE(boite.appels.empty());
    EXPECT_EQ(boite.appels.back().texte, application.langue.MessageLangue("TypeCompoEdit", "FichierFermerMsg"));
    EXPECT_EQ(terminaisons, 0);
    EXPECT_TRUE(editeur->isVisible());
    EXPECT_EQ(editeur->Liste_TypeCompoEdit.size(), 1u);
    // Ctrl+E on a visible editor keeps its library.
    CtrlE();
    EXPECT_EQ(editeur->Liste_TypeCompoEdit.size(), 1u);

    // Yes lets the close go on, and the program ends exactly once.
    boite.reponses = {ReponseMessage::Oui};
    tobrik().close();
    EXPECT_EQ(terminaisons, 1);
}

TEST_F(EditeurTypesTobrikTest, ALibraryBuiltHereReachesTheBoardAndItsChangesFollowOnReRead)
{
    TypeCompoEdit& editeur = *Editeur();
    // The pickers' answers, chained before the fixture's own.
    std::function<void(QDialog&)> choisir;
    // Image and colour pickers go to `choisir`, which each step sets just before its click. Every
    // other dialog goes to the fixture's own answer, captured here as `suite`.
    afficheur.reponse = [&choisir, suite = afficheur.reponse](QDialog& dialogue) {
        if (qobject_cast<TypeCompoEditChoixImg*>(&dialogue) || qobject_cast<ChoixCouleur*>(&dialogue))
            choisir(dialogue);
        else
            suite(dialogue);
    };
    // Sets the image picker to choose `index`, then clicks the image that opens it.
    auto icone = [&](QWidget* image, int index) {
        choisir = [index](QDialog& d) { qobject_cast<TypeCompoEditChoixImg*>(&d)->Choix_Click(index); };
        QTest::mouseClick(image, Qt::LeftButton);
    };
    // Selects the whole field, types over it and presses Return, so the value is committed as if a
    // user typed it.
    auto saisir = [](QLineEdit* champ, const char* texte) {
        champ->selectAll();
        QTest::keyClicks(champ, texte);
        QTest::keyClick(champ, Qt::Key_Return);
    };

    editeur.M_FichierNouveau->trigger();
    Creer({"R", "Essai", "", ""});
    editeur.CD_Pastille_Nouveau->click();
    saisir(editeur.Choix_PX, "-200");
    // The click lands 5 pixels from the left, on the check box itself, and gives this pad a lead.
    QTest::mouseClick(editeur.Check_Patte, Qt::LeftButton, {}, QPoint(5, editeur.Check_Patte->height() / 2));
    saisir(editeur.Choix_PP[2], "-120");
    editeur.CD_Pastille_Nouveau->click();
    saisir(editeur.Choix_PX, "200");
    editeur.CD_Solide_Nouveau->click();
    saisir(editeur.Choix_S[3], "300");
    // Swatch 6 is taken for the solid's 3D colour; the saved line and the check at 470 both show
    // 255.
    choisir = [](QDialog& d) {
        auto& couleur = *qobject_cast<ChoixCouleur*>(&d);
        couleur.ImageCouleurP_Click(6);
        couleur.CD_OK->click();
    };
    QTest::mouseClick(editeur.Choix_SCouleur3D, Qt::LeftButton);

    Creer({"D", "Essai", "", ""});
    editeur.CD_Pastille_Nouveau->click();
    icone(editeur.Choix_PTyp, 2);
    editeur.CD_Pastille_Bouger_ZMoins->click();
    editeur.CD_Solide_Nouveau->click();
    icone(editeur.Choix_STyp, 2);
    saisir(editeur.Choix_S[3], "100");
    saisir(editeur.Choix_S[5], "50");

    const auto chemin = documents.Chemin() / "perso.krt";
    choix.reponses.push_back(chemin.string());
    editeur.M_FichierEnregistrer->trigger();
    ASSERT_FALSE(editeur.M_FichierEnregistrer->isEnabled());
    // The file holds the count of types, then for each type its names, its solids, its pads and
    // its leads, as the expected lines show.
    EXPECT_EQ(LireFichierEntier(chemin), "\"TOBRIK\",\"KRT\",1\r\n"
                                         "2\r\n"
                                         "\"R\",\"Essai\",\"R\",\"Essai\",#FALSE#\r\n"
                                         "1\r\n"
                                         "0,0,0,100,300,200,200,0,255\r\n"
                                         "2\r\n"
                                         "1,80,26,-200,0\r\n"
                                         "1,80,26,200,0\r\n"
                                         "1\r\n"
                                         "1,-200,0,-120\r\n"
                                         "\"D\",\"Essai\",\"D\",\"Essai\",#FALSE#\r\n"
                                         "1\r\n"
                                         "2,0,0,25,100,100,50,0,0\r\n"
                                         "1\r\n"
                                         "2,55,26,0,0\r\n"
                                         "0\r\n");

    // Added to the board, its R placed.
    ControlesTobrik& controles = AccesTobrik::Controles(tobrik());
    choix.reponses.push_back(chemin.string());
    controles.Menu_FichierOuvrirKRT->trigger();
    // The third mouse-mode button. After it, a click on the board places the type selected in the
    // two lists.
    QTest::mouseClick((*controles.ImModeSouris)[2], Qt::LeftButton);
    // On the board the type is listed as "_R" in category "Essai", and each must match exactly one
    // entry.
    for (auto [liste, texte] : {std::pair(controles.MC_ListeCateg, "Essai"), std::pair(controles.MC_ListeID, "_R")}) {
        const auto trouves = liste->findItems(texte, Qt::MatchExactly);
        ASSERT_EQ(trouves.size(), 1) << texte;
        liste->setCurrentItem(trouves.front());
    }
    QTest::mouseMove(controles.ImagePCB, QPoint(120, 96));
    QTest::mouseClick(controles.ImagePCB, Qt::LeftButton, {}, QPoint(120, 96));
    const auto& composants = application.etat.Circuit.Liste_Composant;
    ASSERT_EQ(composants.size(), 1u);
    // The pointer is kept so that, after the re-read, the test can see the same object was updated
    // rather than replaced.
    const std::shared_ptr<TypeCompo> place = composants[0]->typec;
    ASSERT_EQ(place->ID, "_R");
    ASSERT_EQ(place->Liste_Pastille.size(), 2u);
    EXPECT_EQ(place->Liste_Pastille[0].Calibre, 80);
    EXPECT_EQ(place->Liste_Solide[0].Couleur3D, 255);

    // A larger first pad, saved, then Ctrl+N on the board.
    editeur.Choix_ID->setCurrentIndex(0);
    editeur.Choix_Pastille->setCurrentRow(0);
    editeur.Choix_Pastille_Click();
    saisir(editeur.Choix_PCal, "120");
    editeur.M_FichierEnregistrer->trigger();
    ASSERT_FALSE(editeur.M_FichierEnregistrer->isEnabled());
    // Re-reading the library changes the placed type in place: the first pad becomes 120 and the
    // second stays 80.
    controles.Menu_FichierActuKRT->trigger();
    EXPECT_EQ(composants[0]->typec, place);
    EXPECT_EQ(place->Liste_Pastille[0].Calibre, 120);
    EXPECT_EQ(place->Liste_Pastille[1].Calibre, 80);
}
