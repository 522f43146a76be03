/*
 * Opens the 3D viewer from the View menu and exports a 3D file from the File menu. The program
 * runs in English from the stored settings in Version1.LND and an Operateur.ini whose Credit3D
 * value appears in the viewer's title. The fixture starts the application once, and both tests
 * work on its main window.
 */
#include "core/common/FichierDisque.h"
#include "core/view3d/ListeObjets3D.h"
#include "support/AccesTobrik.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/ChoixFichierProgramme.h"
#include "support/DossierProgramme.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/Tobrik.h"
#include "ui/view3d/Fenetres3D.h"
#include "ui/view3d/Params3D.h"
#include "ui/view3d/Visu3D.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The program started in English, with the operator's settings beside it.
class TobrikVue3DTest : public ::testing::Test {
protected:
    TobrikVue3DTest()
    {
        // The settings and operator file are written before Demarrer runs, so the start reads
        // them.
        fs::copy_file(fs::path(TOBRIK_TEST_DATA_DIR) / "reglages" / "Version1.LND", programme.Chemin() / "Tobrik.LND");
        programme.Ecrire("Operateur.ini", "Credit3D = Atelier Test\r\n");
        EXPECT_EQ(application.Demarrer(), SuiteProgramme::Continuer);
        tobrik().Sortie().Terminer = [] {};
    }

    Tobrik& tobrik() { return *application.FenetrePrincipale(); }

    DossierProgramme programme;
    DossierTemporaire documents;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ChoixFichierProgramme choix;
    ApplicationTobrik application{programme.Chemin(), boite, afficheur, &choix};
};

} // namespace

TEST_F(TobrikVue3DTest, ViewMenuOpensTheTranslatedViewerAndTheExitReleasesTheScene)
{
    QAction* entree = Controles(tobrik()).Menu_AffichageVue3D;
    ASSERT_TRUE(entree->isEnabled());
    QString titreOptions;
    // The options dialog is answered with OK; its title shows that the English texts were loaded.
    afficheur.reponse = [&](QDialog& dialogue) {
        titreOptions = dialogue.windowTitle();
        QTest::mouseClick(static_cast<Params3D&>(dialogue).BoutonOK, Qt::LeftButton);
    };
    entree->trigger();
    EXPECT_EQ(titreOptions, "3D settings");
    Visu3D* visu = tobrik().Fenetres3DCircuit().Visu();
    ASSERT_NE(visu, nullptr);
    EXPECT_TRUE(visu->isVisible());
    EXPECT_EQ(visu->windowTitle(), "Visu 3D - Atelier Test");
    EXPECT_EQ(visu->Trace->text(), "Draw (F5)");
    EXPECT_TRUE(visu->Explications->text().startsWith("Drag the mouse")) << visu->Explications->text().toStdString();
    ASSERT_TRUE(application.etat.Scene3D);

    // Leaving through Sortie().fin() is expected to release the scene held in etat.Scene3D.
    tobrik().Sortie().fin();
    EXPECT_FALSE(application.etat.Scene3D);
}

TEST_F(TobrikVue3DTest, FileMenuExportsTheBoardWithoutTouchingTheDocument)
{
    QAction* entree = Controles(tobrik()).Menu_FichierEnregistrer3D;
    ASSERT_TRUE(entree->isEnabled());
    application.etat.DocumentModifie = false;
    // The export writes to the queued path. Its text must begin with the line p0(0,0,0) and
    // contain the line f(4,6,7), each ending in CR LF.
    choix.reponses.push_back((documents.Chemin() / "carte.3DG").string());
    entree->trigger();
    const std::string texte = LireFichierEntier(documents.Chemin() / "carte.3DG").value_or("");
    EXPECT_EQ(texte.substr(0, 11), "p0(0,0,0)\r\n");
    EXPECT_NE(texte.find("f(4,6,7)\r\n"), std::string::npos);
    // Exporting leaves the document unmarked and shows no message.
    EXPECT_FALSE(application.etat.DocumentModifie);
    EXPECT_TRUE(boite.appels.empty());
}
