/*
 * Tests the Help menu and the donation entry of the main window. The fixture builds a settings
 * file from test data with the language file swapped in, and an operator file that gives the
 * manual, author and payment addresses. It then starts the application with a recorder in place of
 * the browser and a recording message box. The tests check which pages open, the text of the About
 * box, and that the donation page is written in the chosen language into the program's folder
 * before it opens.
 */
#include "core/common/FichierDisque.h"
#include "support/AccesTobrik.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierProgramme.h"
#include "support/OuvreurPagesEnregistre.h"
#include "ui/common/VersionWindows.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/Tobrik.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The program started in the language of its settings file, with an operator
// file of its own and a recorder in place of the browser.
class TobrikAideTest : public ::testing::Test {
protected:
    Tobrik& Demarrer(const char* fichierLangue)
    {
        std::string reglages =
            LireFichierEntier(fs::path(TOBRIK_TEST_DATA_DIR) / "reglages" / "Version1.LND").value_or("");
        // The template names the English language file, and its 12 characters are replaced with
        // the requested file name, so the program starts in that language.
        reglages.replace(reglages.find("TobrikEN.LNG"), 12, fichierLangue);
        programme.Ecrire("Tobrik.LND", reglages);
        // The manual address is expected to be this base followed by a page named for the
        // language, and the author's site this address unchanged.
        programme.Ecrire("Operateur.ini", "AdresseManuels = http://doc.example.org\r\n"
                                          "AdresseAuteur = http://auteur.example.com/accueil\r\n"
                                          "AdressePaiement = https://pay.example.net\r\n"
                                          "BoutonChiffre = -----BEGIN PKCS7-----QUJD-----END PKCS7-----\r\n");
        EXPECT_EQ(application.Demarrer(), SuiteProgramme::Continuer);
        // A do-nothing Terminer, so that any exit reached during a test has no effect.
        application.FenetrePrincipale()->Sortie().Terminer = [] {};
        return *application.FenetrePrincipale();
    }

    std::string Page(const char* fixture)
    {
        // A missing fixture gives a marker string that cannot equal a written page.
        return LireFichierEntier(fs::path(TOBRIK_TEST_DATA_DIR) / "don" / fixture).value_or("(missing fixture)");
    }

    DossierProgramme programme;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    OuvreurPagesEnregistre pages;
    ApplicationTobrik application{programme.Chemin(), boite, afficheur, nullptr, &pages};
};

} // namespace

TEST_F(TobrikAideTest, TheHelpEntriesOpenTheManualTheAuthorsSiteAndTheAboutBox)
{
    struct Cas {
        const char* fichierLangue;
        const char* manuel;
        const char* debutAPropos;
        const char* systeme;
    };
    // Each case holds one language: the manual page it opens, how its About text begins, and the
    // label that comes before the system version.
    const Cas cas[] = {
        {"TobrikEN.LNG", "http://doc.example.org/manual-gb.html", "Tobrik, printed circuit", "Running on"},
        {"TobrikFR.LNG", "http://doc.example.org/manual-fr.html", "Tobrik, éditeur", "Système :"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fichierLangue);
        // The recorders are members of the fixture, so they are emptied before each start;
        // otherwise the counts would add up across languages.
        pages.Pages.clear();
        boite.appels.clear();
        ControlesTobrik& controles = Controles(Demarrer(c.fichierLangue));
        EXPECT_EQ(controles.Menu_AideAide->shortcut(), QKeySequence("Shift+F1"));
        controles.Menu_AideAide->trigger();
        controles.Menu_AideInternet->trigger();
        // The manual comes first and the author's site second, with no message shown.
        ASSERT_EQ(pages.Pages.size(), 2u);
        EXPECT_EQ(pages.Pages[0].toString().toStdString(), c.manuel);
        EXPECT_EQ(pages.Pages[1].toString().toStdString(), "http://auteur.example.com/accueil");
        EXPECT_TRUE(boite.appels.empty());

        controles.Menu_AideAPropos->trigger();
        ASSERT_EQ(boite.appels.size(), 1u);
        EXPECT_EQ(boite.appels[0].titre, "Tobrik");
        EXPECT_EQ(boite.appels[0].boutons, BoutonsMessage::OK);
        const std::string& texte = boite.appels[0].texte;
        // rfind at position 0 tests that the text starts with the expected words.
        EXPECT_EQ(texte.rfind(c.debutAPropos, 0), 0u) << texte;
        EXPECT_NE(texte.find("\r\n\r\nDessin de circuits imprimés et typons\r\n\r\n"), std::string::npos);
        EXPECT_NE(texte.find(" 26/12/2010 <V3.2> "), std::string::npos);
        std::string servicePack;
        // The About text ends with a blank line, the system label, a space, the text from
        // VersionWindows and a trailing space.
        const std::string fin = std::string("\r\n\r\n") + c.systeme + " " + VersionWindows(servicePack) + " ";
        EXPECT_EQ(texte.substr(texte.size() - fin.size()), fin);
    }
}

TEST_F(TobrikAideTest, TheDonationPageIsWrittenInTheLanguageThenOpenedFromTheProgramsFolder)
{
    ControlesTobrik& controles = Controles(Demarrer("TobrikFR.LNG"));
    // Finding Quitter by its position lets the test require the donation entry two places above
    // it, with the separator in between.
    const int quitter = static_cast<int>(controles.Menu_Fichier->actions().indexOf(controles.Menu_FichierQuitter));
    EXPECT_EQ(controles.Menu_Fichier->actions().at(quitter - 2), controles.Menu_FichierDon)
        << "just above Quitter, past the separator";
    // Triggered twice, the page is written again each time with the same content and opened each
    // time, so two pages are recorded.
    for (int fois = 0; fois < 2; ++fois) {
        controles.Menu_FichierDon->trigger();
        EXPECT_EQ(LireFichierEntier(programme.Chemin() / "pp.html"), Page("pp-fr.html"));
    }
    ASSERT_EQ(pages.Pages.size(), 2u);
    // The page opens as a local file URL of the program's folder, not from the language data.
    EXPECT_EQ(pages.Pages[1], QUrl::fromLocalFile(QString::fromStdString((programme.Chemin() / "pp.html").string())));
    EXPECT_TRUE(boite.appels.empty());
}

TEST_F(TobrikAideTest, ADonationPageThatCannotBeWrittenIsReportedAndNothingIsOpened)
{
    ControlesTobrik& controles = Controles(Demarrer("TobrikEN.LNG"));
    // A folder where the page must go: permissions would not stop a test run
    // as root.
    fs::create_directory(programme.Chemin() / "pp.html");
    // Writing the page fails, so nothing opens, and the message names the page file. The folder is
    // left as it was.
    controles.Menu_FichierDon->trigger();
    EXPECT_TRUE(pages.Pages.empty());
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_NE(boite.appels[0].texte.find("pp.html"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(programme.Chemin() / "pp.html"));

    // Once the folder is gone, the next try writes the English page and opens it once.
    fs::remove(programme.Chemin() / "pp.html");
    controles.Menu_FichierDon->trigger();
    EXPECT_EQ(LireFichierEntier(programme.Chemin() / "pp.html"), Page("pp-en.html"));
    EXPECT_EQ(pages.Pages.size(), 1u);
}
