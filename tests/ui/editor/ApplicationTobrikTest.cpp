/*
 * Each test builds ApplicationTobrik over a fresh DossierProgramme that has no settings file, so
 * Demarrer opens the language chooser. The fixture answers the chooser through afficheur.reponse:
 * Choisir selects a named language and presses OK, and Annuler presses Cancel.
 * BoiteMessageEnregistree records every message box, so tests can count them and read their title
 * and text. The tests cover switching language from the menu, and the start with language files
 * missing. They also cover a missing or altered Tobrik.DAT, which ends the start, and a chosen
 * language file that becomes unreadable between the listing and the load.
 */
#include "core/common/FichierDisque.h"
#include "core/editor/DessinCachePrev.h"
#include "support/AccesTobrik.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierProgramme.h"
#include "support/FichiersIllisibles.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/common/BoiteImage.h"
#include "ui/common/LabelCliquable.h"
#include "ui/editor/PanneauxPrev.h"
#include "ui/editor/Tobrik.h"
#include "ui/language/LNG_Choix.h"

#include <QAction>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A first start: no settings file, so the language chooser opens.
class ApplicationTobrikTest : public ::testing::Test {
protected:
    void Choisir(const QString& nomLangue)
    {
        // The language name is captured by value because the response runs later, when the dialog
        // opens.
        afficheur.reponse = [nomLangue](QDialog& dialogue) {
            auto& choix = static_cast<LNG_Choix&>(dialogue);
            const auto trouves = choix.Liste_LNG->findItems(nomLangue, Qt::MatchExactly);
            // An ASSERT inside the lambda returns only from the lambda.
            ASSERT_EQ(trouves.size(), 1);
            choix.Liste_LNG->setCurrentItem(trouves.first());
            QTest::mouseClick(choix.Cmd_OK, Qt::LeftButton);
        };
    }

    void ChoisirDansLeMenu(const QString& nomLangue)
    {
        Choisir(nomLangue);
        // The response is set before the trigger because the chooser opens modally during the
        // trigger.
        Controles(*application.FenetrePrincipale()).Menu_LangueChanger->trigger();
    }

    void Annuler()
    {
        afficheur.reponse = [](QDialog& dialogue) {
            QTest::mouseClick(static_cast<LNG_Choix&>(dialogue).Cmd_Annuler, Qt::LeftButton);
        };
    }

    // The previews' cover pane shows the three messages of the loaded
    // language, drawn at their places on its grey picture.
    void VerifierCachePrev()
    {
        const BoiteImage& cache = *Controles(*application.FenetrePrincipale()).Prev->PrevCache;
        // The expected cover is rebuilt at the same size and background and drawn by
        // DessinerCachePrev with the loaded language's three messages, then compared pixel by
        // pixel.
        ImageQt attendue(cache.width(), cache.height());
        attendue.BackColor(cache.Image().BackColor());
        const Langue& langue = application.langue;
        DessinerCachePrev(attendue, langue.MessageLangue("Tobrik", "TextePrevLigne1"),
                          langue.MessageLangue("Tobrik", "TextePrevLigne2"),
                          langue.MessageLangue("Tobrik", "TextePrevLigne3"));
        EXPECT_EQ(cache.Image().Image(), attendue.Image());
        const QImage& pixels = cache.Image().Image();
        EXPECT_EQ(QColor(pixels.pixel(0, 0)), QColor(192, 192, 192));
        QImage gris(pixels.size(), pixels.format());
        gris.fill(QColor(192, 192, 192));
        // Guards against a cover left plain grey, which would still match a blank expected
        // picture.
        EXPECT_NE(pixels, gris) << "the messages are drawn";
    }

    DossierProgramme dossier;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ApplicationTobrik application{dossier.Chemin(), boite, afficheur};
};

TEST_F(ApplicationTobrikTest, AFirstStartAsksTheLanguageAndCancellingKeepsEnglish)
{
    Annuler();
    ASSERT_EQ(application.Demarrer(), SuiteProgramme::Continuer);
    Tobrik& tobrik = *application.FenetrePrincipale();

    // One dialog, the chooser, and no message box.
    EXPECT_EQ(afficheur.appels, 1);
    EXPECT_TRUE(boite.appels.empty());
    EXPECT_TRUE(tobrik.isVisible());
    EXPECT_EQ(application.langue.NomLangue(), "English");
    EXPECT_TRUE(application.NomsAlias);
    EXPECT_EQ(Controles(tobrik).Menu_Fichier->title(), "File");
    EXPECT_EQ(Controles(tobrik).Menu_FichierQuitter->text(), "Quit");
    EXPECT_FALSE(application.etat.Circuit.Liste_TypeCompo.empty()) << "the built-in library is loaded";
    VerifierCachePrev();

    // The grid captions are written with the system's decimal separator.
    const QLocale systeme;
    // The default locale is French only while the language changes, so the grid caption is written
    // with a decimal comma. It is restored straight after.
    QLocale::setDefault(QLocale(QLocale::French));
    ChoisirDansLeMenu("Français");
    QLocale::setDefault(systeme);
    EXPECT_EQ(application.langue.NomLangue(), "Français");
    EXPECT_FALSE(application.NomsAlias);
    EXPECT_EQ(Controles(tobrik).Menu_Fichier->title(), "Fichier");
    EXPECT_EQ(Controles(tobrik).Menu_LangueChanger->text(), "Changer...");
    EXPECT_EQ(Controles(tobrik).Menu_GrilleVisible->text(), "Afficher quadrillage 100,0 mil (2,54 mm)");
    VerifierCachePrev();

    ChoisirDansLeMenu("English");
    EXPECT_TRUE(application.NomsAlias);
    EXPECT_EQ(Controles(tobrik).Menu_Langue->title(), "Language");
    EXPECT_EQ(Controles(tobrik).LabelGrille->text(), "Grid 50 mil (1,27 mm)");
    EXPECT_TRUE(boite.appels.empty());
}

TEST_F(ApplicationTobrikTest, TheLanguageChosenAtTheFirstStartTranslatesTheWindow)
{
    Choisir("Français");
    application.Demarrer();
    EXPECT_EQ(application.langue.NomLangue(), "Français");
    EXPECT_EQ(Controles(*application.FenetrePrincipale()).Menu_Fichier->title(), "Fichier");
    EXPECT_EQ(Controles(*application.FenetrePrincipale()).LabelGrille->text(), "Grille 50 mil (1,27 mm)");
}

TEST_F(ApplicationTobrikTest, WithoutLanguageFilesTheProgramStartsOnItsBuiltInCaptionsAndSaysSoOnce)
{
    // With both language files gone, one message box names the English file, the captions fall
    // back to their built-in French text and a message lookup gives back its own key.
    fs::remove(dossier.Chemin() / "TobrikEN.LNG");
    fs::remove(dossier.Chemin() / "TobrikFR.LNG");
    Annuler();
    ASSERT_EQ(application.Demarrer(), SuiteProgramme::Continuer);
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_NE(boite.appels[0].texte.find("TobrikEN.LNG"), std::string::npos);
    EXPECT_EQ(Controles(*application.FenetrePrincipale()).Menu_Fichier->title(), "Fichier");
    EXPECT_EQ(application.langue.MessageLangue("Tobrik", "QuitterTitre"), "QuitterTitre");
}

TEST_F(ApplicationTobrikTest, AMissingBuiltInLibraryEndsTheStart)
{
    fs::remove(dossier.Chemin() / "Tobrik.DAT");
    Annuler();
    // Without the library file the start ends: one message box, and the main window is never
    // shown.
    EXPECT_EQ(application.Demarrer(), SuiteProgramme::Terminer);
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].texte, application.langue.MessageLangue("ModuleTobrik", "RempliTypeCompoMsg1"));
    EXPECT_FALSE(application.FenetrePrincipale()->isVisible());
}

// The integrity values are those of the file the build made: one byte less or
// one byte changed in the shipped file ends the start with the damage message.
TEST_F(ApplicationTobrikTest, AnAlteredBuiltInLibraryEndsTheStart)
{
    const fs::path dat = dossier.Chemin() / "Tobrik.DAT";
    const std::string intact = LireFichierEntier(dat).value();
    // Two alterations: the last byte dropped, and the middle byte with its lowest bit flipped.
    for (const std::string& altere : {intact.substr(0, intact.size() - 1),
                                      std::string(intact).replace(intact.size() / 2, 1, 1,
                                                                  static_cast<char>(intact[intact.size() / 2] ^ 1))}) {
        boite.appels.clear();
        // The write must report no error before the start is tried.
        ASSERT_FALSE(EcrireFichierAtomique(dat, altere));
        // A new application for each alteration, so its start reads the altered file.
        ApplicationTobrik essai{dossier.Chemin(), boite, afficheur};
        Annuler();
        EXPECT_EQ(essai.Demarrer(), SuiteProgramme::Terminer);
        ASSERT_FALSE(boite.appels.empty());
        const Langue& langue = essai.langue;
        // The damage message is the two language parts joined around "DAT".
        EXPECT_EQ(boite.appels.back().texte, langue.MessageLangue("ModuleTobrik", "VF_Corrompu1") + "DAT" +
                                                  langue.MessageLangue("ModuleTobrik", "VF_Corrompu2"));
        EXPECT_FALSE(essai.FenetrePrincipale()->isVisible());
    }
}

// The file chosen is gone, or has turned into something that cannot be read,
// between the listing and the load.
TEST_F(ApplicationTobrikTest, AChosenFileThatCannotBeReadIsReportedInTheLanguageInUse)
{
    Annuler();
    application.Demarrer();
    const fs::path francais = dossier.Chemin() / "TobrikFR.LNG";
    // The cases are the file removed plus each unreadable form that FichiersIllisibles provides.
    std::vector<std::pair<const char*, std::function<void()>>> cas = {{"missing", [&] { fs::remove(francais); }}};
    for (const FichierIllisible& f : FichiersIllisibles())
        cas.emplace_back(f.cas, [&francais, f] { f.Creer(francais); });
    for (const auto& unCas : cas) {
        SCOPED_TRACE(unCas.first);
        // The French file is restored before each case, since the previous case may have deleted
        // it or replaced it with something else. remove_all also clears a directory.
        fs::remove_all(francais);
        fs::copy_file(fs::path(TOBRIK_PROGRAM_DIR) / "TobrikFR.LNG", francais);
        boite.appels.clear();
        afficheur.reponse = [&](QDialog& dialogue) {
            // The damage happens inside the chooser's response: after the list is built and before
            // OK loads the file.
            unCas.second();
            auto& choix = static_cast<LNG_Choix&>(dialogue);
            choix.Liste_LNG->setCurrentRow(1);
            QTest::mouseClick(choix.Cmd_OK, Qt::LeftButton);
        };
        Controles(*application.FenetrePrincipale()).Menu_LangueChanger->trigger();
        ASSERT_EQ(boite.appels.size(), 1u);
        EXPECT_EQ(boite.appels[0].titre, application.langue.MessageLangue("Tobrik", "LangueIllisibleTitre"));
        // The report comes in English, the language still in use, and that language stays loaded.
        EXPECT_EQ(boite.appels[0].titre, "Language");
        EXPECT_EQ(application.langue.NomLangue(), "English");
    }
}

} // namespace
