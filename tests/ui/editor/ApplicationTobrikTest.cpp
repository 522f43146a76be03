#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierTemporaire.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/Tobrik.h"
#include "ui/language/LNG_Choix.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A program folder holding the language files that the build generated.
class ApplicationTobrikTest : public ::testing::Test {
protected:
    void CopierFichiersLangue()
    {
        for (const char* nom : {"TobrikEN.LNG", "TobrikFR.LNG"})
            fs::copy_file(fs::path(TOBRIK_PROGRAM_DIR) / nom, dossier.Chemin() / nom);
    }

    void ChoisirDansLeMenu(const QString& nomLangue)
    {
        afficheur.reponse = [nomLangue](QDialog& dialogue) {
            auto& choix = static_cast<LNG_Choix&>(dialogue);
            const auto trouves = choix.Liste_LNG->findItems(nomLangue, Qt::MatchExactly);
            ASSERT_EQ(trouves.size(), 1);
            choix.Liste_LNG->setCurrentItem(trouves.first());
            QTest::mouseClick(choix.Cmd_OK, Qt::LeftButton);
        };
        application.FenetrePrincipale()->Menu_LangueChanger->trigger();
    }

    DossierTemporaire dossier;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ApplicationTobrik application{dossier.Chemin(), boite, afficheur};
};

TEST_F(ApplicationTobrikTest, StartsInEnglishAndComesBackToTheBuiltInFrenchCaptions)
{
    CopierFichiersLangue();
    application.Demarrer();
    Tobrik& tobrik = *application.FenetrePrincipale();

    EXPECT_TRUE(boite.appels.empty());
    EXPECT_TRUE(tobrik.isVisible());
    EXPECT_EQ(application.langue.NomLangue(), "English");
    EXPECT_TRUE(application.NomsAlias);
    EXPECT_EQ(tobrik.Menu_Fichier->title(), "File");
    EXPECT_EQ(tobrik.Menu_FichierQuitter->text(), "Quit");

    ChoisirDansLeMenu("Français");
    EXPECT_EQ(application.langue.NomLangue(), "Français");
    EXPECT_FALSE(application.NomsAlias);
    EXPECT_EQ(tobrik.Menu_Fichier->title(), "Fichier");
    EXPECT_EQ(tobrik.Menu_LangueChanger->text(), "Changer...");

    ChoisirDansLeMenu("English");
    EXPECT_TRUE(application.NomsAlias);
    EXPECT_EQ(tobrik.Menu_Langue->title(), "Language");
    EXPECT_TRUE(boite.appels.empty());
}

TEST_F(ApplicationTobrikTest, AMissingLanguageFileIsReportedOnceAndTheWindowKeepsItsCaptions)
{
    application.Demarrer();
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_NE(boite.appels[0].texte.find("TobrikEN.LNG"), std::string::npos);
    EXPECT_EQ(application.FenetrePrincipale()->Menu_Fichier->title(), "Fichier");
    EXPECT_EQ(application.langue.MessageLangue("Tobrik", "QuitterTitre"), "QuitterTitre");
}

TEST_F(ApplicationTobrikTest, AChosenFileThatCannotBeReadIsReportedInTheLanguageInUse)
{
    CopierFichiersLangue();
    application.Demarrer();
    afficheur.reponse = [&](QDialog& dialogue) {
        fs::remove(dossier.Chemin() / "TobrikFR.LNG");
        auto& choix = static_cast<LNG_Choix&>(dialogue);
        choix.Liste_LNG->setCurrentRow(1);
        QTest::mouseClick(choix.Cmd_OK, Qt::LeftButton);
    };
    application.FenetrePrincipale()->Menu_LangueChanger->trigger();
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].titre, application.langue.MessageLangue("Tobrik", "LangueIllisibleTitre"));
    EXPECT_EQ(boite.appels[0].titre, "Language");
    EXPECT_EQ(application.langue.NomLangue(), "English");
}

} // namespace
