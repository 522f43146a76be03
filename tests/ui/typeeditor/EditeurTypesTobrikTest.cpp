#include "EditeurEssai.h"

#include "core/common/FichierDisque.h"
#include "support/AccesTobrik.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/ChoixFichierProgramme.h"
#include "support/DossierProgramme.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/Tobrik.h"
#include "ui/language/LNG_Choix.h"
#include "ui/typeeditor/ListeRapide.h"
#include "ui/typeeditor/TypeCompoEdit.h"
#include "ui/typeeditor/TypeCompoEditNouv.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The main window started with no document and French type names, its editor opened by
// Ctrl+E.
class EditeurTypesTobrikTest : public ::testing::Test {
protected:
    EditeurTypesTobrikTest()
    {
        afficheur.reponse = [this](QDialog& dialogue) {
            if (auto* choixLangue = qobject_cast<LNG_Choix*>(&dialogue))
                QTest::mouseClick(choixLangue->Cmd_Annuler, Qt::LeftButton);
            else if (auto* nouv = qobject_cast<TypeCompoEditNouv*>(&dialogue))
                Nommer(*nouv);
            dialogue.hide();
        };
        EXPECT_EQ(application.Demarrer({}), SuiteProgramme::Continuer);
        tobrik().Sortie().Terminer = [this] { ++terminaisons; };
        // Type names edited in French.
        application.NomsAlias = false;
        tobrik().show();
        CtrlE();
    }

    // The shortcut, pressed while the main window is active.
    void CtrlE()
    {
        tobrik().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&tobrik()));
        QTest::keyClick(&tobrik(), Qt::Key_E, Qt::ControlModifier);
    }

    Tobrik& tobrik() { return *application.FenetrePrincipale(); }
    TypeCompoEdit* Editeur() { return tobrik().findChild<TypeCompoEdit*>(); }

    void Nommer(TypeCompoEditNouv& nouv)
    {
        nouv.TexteID_Tag = "*";
        nouv.TexteID_Alias_Tag = "*";
        nouv.TexteID->setText(QString::fromStdString(noms[0]));
        nouv.ListeCateg->setEditText(QString::fromStdString(noms[1]));
        nouv.TexteID_Alias->setText(QString::fromStdString(noms[2]));
        nouv.ListeCateg_Alias->setEditText(QString::fromStdString(noms[3]));
        nouv.Cmd_OK_Click();
    }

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
    EXPECT_EQ(Entrees(*editeur->Choix_ID_Alias), (QStringList{"R", "C", "Diode D"}));

    // Found again by its category.
    editeur->Choix_Categ_Click();
    editeur->SelRapide_Liste->setCurrentRow(0);
    editeur->SelRapide_Liste->MouseDown();
    editeur->SelRapide_Liste->setCurrentRow(0);
    editeur->SelRapide_Liste->MouseDown();
    EXPECT_EQ(editeur->Choix_ID->currentIndex(), 0);

    const auto chemin = documents.Chemin() / "perso.krt";
    choix.reponses.push_back(chemin.string());
    EXPECT_EQ(editeur->M_FichierEnregistrer->shortcut(), QKeySequence("Ctrl+S"));
    editeur->M_FichierEnregistrer->trigger();
    EXPECT_FALSE(editeur->M_FichierEnregistrer->isEnabled());
    editeur->M_FichierFermer->trigger();
    EXPECT_FALSE(editeur->isVisible());

    CtrlE();
    EXPECT_TRUE(editeur->isVisible());
    EXPECT_TRUE(editeur->Liste_TypeCompoEdit.empty());
    choix.reponses.push_back(chemin.string());
    editeur->M_FichierOuvrir->trigger();
    EXPECT_EQ(Entrees(*editeur->Choix_ID), (QStringList{"R", "C", "D"}));
    EXPECT_EQ(Entrees(*editeur->Choix_ID_Alias), (QStringList{"R", "C", "Diode D"}));
    EXPECT_EQ(editeur->Choix_ID->currentIndex(), 2);
}

TEST_F(EditeurTypesTobrikTest, QuittingWithUnsavedLibraryChangesAsksAndNoKeepsTheProgram)
{
    TypeCompoEdit* editeur = Editeur();
    Creer({"R", "Divers", "", ""});
    ASSERT_TRUE(editeur->M_FichierEnregistrer->isEnabled());
    boite.reponses = {ReponseMessage::Non};
    tobrik().close();
    ASSERT_FALSE(boite.appels.empty());
    EXPECT_EQ(boite.appels.back().texte, application.langue.MessageLangue("TypeCompoEdit", "FichierFermerMsg"));
    EXPECT_EQ(terminaisons, 0);
    EXPECT_TRUE(editeur->isVisible());
    EXPECT_EQ(editeur->Liste_TypeCompoEdit.size(), 1u);
    // Ctrl+E on a visible editor keeps its library.
    CtrlE();
    EXPECT_EQ(editeur->Liste_TypeCompoEdit.size(), 1u);

    boite.reponses = {ReponseMessage::Oui};
    tobrik().close();
    EXPECT_EQ(terminaisons, 1);
}
