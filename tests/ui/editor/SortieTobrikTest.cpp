/*
 * Tests the exit path of the board editor, where QuitterTobrik returns whether the program ends.
 * The fixture wires a SortieTobrik to an application state, a temporary folder, a recording
 * message box and a shown window, and replaces Terminer with a counter. The tests check when the
 * question about the board is asked, and in what order the AccepterCommande and
 * FermerTypeCompoEdit hooks are consulted. In each case tested, the settings file Tobrik.LND is
 * written whether or not the exit goes on.
 */
#include "core/common/FichierDisque.h"
#include "core/documents/FichierReglages.h"
#include "core/model/EtatApplication.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierTemporaire.h"
#include "ui/editor/SortieTobrik.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <fstream>

namespace {

class SortieTobrikTest : public ::testing::Test {
protected:
    // Counting the calls to Terminer lets a test see that the program ended. Showing the window
    // lets it check that the exit hides the window.
    SortieTobrikTest()
    {
        sortie.Terminer = [this] { ++terminaisons; };
        fenetre.show();
    }

    // A default component is enough to make the board non-empty, and a non-empty board is what
    // makes a modified document prompt.
    void PoserComposant() { etat.Circuit.Liste_Composant.push_back(std::make_shared<Composant>()); }
    bool ReglagesEcrits() const { return std::filesystem::exists(dossier.Chemin() / "Tobrik.LND"); }

    DossierTemporaire dossier;
    EtatApplication etat;
    BoiteMessageEnregistree boite;
    QWidget fenetre;
    // Members are initialised in declaration order, so the folder, state, box and window all exist
    // before sortie takes them.
    SortieTobrik sortie{etat, dossier.Chemin(), boite, fenetre};
    int terminaisons = 0;
};

} // namespace

TEST_F(SortieTobrikTest, AnUnmodifiedBoardEndsWithoutAQuestion)
{
    PoserComposant();
    // A leftover page in the folder, which the exit is expected to delete.
    std::ofstream(dossier.Chemin() / "pp.html") << "page";
    // A non-default setting, so the written file must reflect the current state rather than
    // defaults.
    etat.Reglages.Menu_ZoomPas = 3;

    EXPECT_TRUE(sortie.QuitterTobrik());
    EXPECT_TRUE(boite.appels.empty());
    EXPECT_EQ(terminaisons, 1);
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_TRUE(etat.Circuit.Liste_Composant.empty());
    EXPECT_FALSE(std::filesystem::exists(dossier.Chemin() / "pp.html"));
    EXPECT_EQ(LireFichierEntier(dossier.Chemin() / "Tobrik.LND"), OctetsReglages(etat));
}

TEST_F(SortieTobrikTest, AModifiedButEmptyBoardEndsWithoutAQuestion)
{
    etat.DocumentModifie = true;
    EXPECT_TRUE(sortie.QuitterTobrik());
    EXPECT_TRUE(boite.appels.empty());
    EXPECT_EQ(terminaisons, 1);
}

TEST_F(SortieTobrikTest, NoToTheQuestionKeepsTheProgramRunningWithItsSettingsWritten)
{
    PoserComposant();
    etat.DocumentModifie = true;
    // The recording box gives this answer to its first question.
    boite.reponses = {ReponseMessage::Non};

    EXPECT_FALSE(sortie.QuitterTobrik());
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].texte, "QuitterMsg");
    EXPECT_EQ(boite.appels[0].titre, "QuitterTitre");
    EXPECT_EQ(boite.appels[0].boutons, BoutonsMessage::OuiNonDefautNon) << "Enter keeps the board";
    EXPECT_EQ(terminaisons, 0);
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_EQ(etat.Circuit.Liste_Composant.size(), 1u);
    // The refused exit has still written the settings.
    EXPECT_TRUE(ReglagesEcrits());

    boite.reponses = {ReponseMessage::Oui};
    EXPECT_TRUE(sortie.QuitterTobrik());
    EXPECT_EQ(terminaisons, 1);
}

TEST_F(SortieTobrikTest, ATypeEditorThatKeepsItsChangesStopsBeforeTheBoardQuestion)
{
    PoserComposant();
    etat.DocumentModifie = true;
    int questions = 0;
    // A hook returning true stands for a type editor that keeps its changes, which stops the exit.
    sortie.FermerTypeCompoEdit = [&] {
        ++questions;
        return true;
    };
    EXPECT_FALSE(sortie.QuitterTobrik());
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(boite.appels.empty());
    EXPECT_TRUE(ReglagesEcrits());
    EXPECT_EQ(terminaisons, 0);
}

// An edit under way stops the exit before the component-type editor is asked,
// so that it is not closed for an exit that does not happen; the settings
// are written all the same.
TEST_F(SortieTobrikTest, AnEditUnderWayStopsTheExitBeforeTheTypeEditorIsAsked)
{
    bool refusee = true;
    int questionsEditeur = 0;
    // While refusee is set the command is not accepted, so the exit stops before any other step.
    sortie.AccepterCommande = [&] { return !refusee; };
    sortie.FermerTypeCompoEdit = [&] {
        ++questionsEditeur;
        return false;
    };
    EXPECT_FALSE(sortie.QuitterTobrik());
    EXPECT_EQ(questionsEditeur, 0);
    EXPECT_TRUE(ReglagesEcrits());
    EXPECT_EQ(terminaisons, 0);

    refusee = false;
    EXPECT_TRUE(sortie.QuitterTobrik());
    EXPECT_EQ(questionsEditeur, 1);
    EXPECT_EQ(terminaisons, 1);
}

TEST_F(SortieTobrikTest, ASettingsFileThatCannotBeWrittenIsReportedAndTheExitGoesOn)
{
    // A folder in place of the settings file makes the write fail without depending on file
    // permissions.
    std::filesystem::create_directory(dossier.Chemin() / "Tobrik.LND");
    EXPECT_TRUE(sortie.QuitterTobrik());
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].titre, "EcritureImpossibleTitre");
    EXPECT_EQ(terminaisons, 1);
}
