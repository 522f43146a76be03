// Where the dialogs land when they were opened once before a language change
// and are opened again after it, re-laid-out for the new language, under a
// window manager that frames them. CTest runs these checks through
// tests/bureau/lancer.sh; elsewhere they are skipped.
#include "support/AccesTobrik.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/CadreBureau.h"
#include "support/DemarrageTobrik.h"
#include "support/DossierProgramme.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/Tobrik.h"
#include "ui/language/LNG_Choix.h"

#include <QAction>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The program started in English. Each dialog's frame is read and the dialog
// cancelled; the language chooser takes `langue`.
class PlacementBureauLangue : public ::testing::Test {
protected:
    // Runs before each test and skips it when the platform is not xcb. The English settings file
    // is copied in before the program starts, and the responder is installed first, because the
    // dialogs shown at start-up also pass through it.
    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs a display with a window manager (tests/bureau/lancer.sh)";
        fs::copy_file(fs::path(TOBRIK_TEST_DATA_DIR) / "reglages" / "Version1.LND", programme.Chemin() / "Tobrik.LND");
        // Every modal dialog passes here. Its settled frame is appended under its object name, so
        // cadres["X"][n] is the frame at its n-th opening. The language chooser is answered with
        // the entry equal to `langue`; every other dialog is cancelled.
        afficheur.reponse = [this](QDialog& dialogue) {
            cadres[dialogue.objectName().toStdString()].push_back(CadreFinal(dialogue));
            auto* choix = qobject_cast<LNG_Choix*>(&dialogue);
            if (!choix) {
                dialogue.reject();
                return;
            }
            // Exact match, so the name must be given as the list shows it, here UTF-8 "Français".
            const QList<QListWidgetItem*> trouves = choix->Liste_LNG->findItems(langue, Qt::MatchExactly);
            ASSERT_FALSE(trouves.isEmpty()) << langue.toStdString();
            choix->Liste_LNG->setCurrentItem(trouves.first());
            QTest::mouseClick(choix->Cmd_OK, Qt::LeftButton);
        };
        tobrik = &DemarrerTobrik(application, {});
        // The primary screen's available geometry is the area that every frame below is measured
        // against.
        espace = QGuiApplication::primaryScreen()->availableGeometry();
        CadreFinal(*tobrik);
    }

    void ChangerLangue(const QString& nom)
    {
        // Set before the trigger, since the responder reads it when the chooser opens. The assert
        // then checks that the application took that language.
        langue = nom;
        Controles(*tobrik).Menu_LangueChanger->trigger();
        ASSERT_EQ(application.langue.NomLangue(), nom.toStdString());
    }

    void OuvrirNouveauType()
    {
        // The type editor must already be shown. Its new-type button opens TypeCompoEditNouv,
        // which the responder records and cancels.
        QWidget* editeur = FenetreVisible("TypeCompoEdit");
        ASSERT_NE(editeur, nullptr);
        QTest::mouseClick(editeur->findChild<QPushButton*>("CD_TypeCompo_Nouveau"), Qt::LeftButton);
    }

    DossierProgramme programme;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ApplicationTobrik application{programme.Chemin(), boite, afficheur};
    Tobrik* tobrik = nullptr;
    QString langue;
    std::map<std::string, std::vector<QRect>> cadres;
    QRect espace;
};

// Four openings: one in English, two in French with the editor kept open, and one after the editor
// is closed and opened again, so all four frames must sit at the area's corner.
TEST_F(PlacementBureauLangue, TheNewTypeDialogResizedForFrenchKeepsTheAreasCornerAtEveryOpening)
{
    Controles(*tobrik).M_EditionEditeurTypeCompo->trigger();
    OuvrirNouveauType();
    ChangerLangue("Fran\xc3\xa7" "ais");
    OuvrirNouveauType();
    OuvrirNouveauType();
    FenetreVisible("TypeCompoEdit")->close();
    QTest::qWait(100);
    Controles(*tobrik).M_EditionEditeurTypeCompo->trigger();
    OuvrirNouveauType();

    const std::vector<QRect>& vus = cadres["TypeCompoEditNouv"];
    ASSERT_EQ(vus.size(), 4u);
    // Different widths show that the French captions were applied while the dialog was hidden, so
    // the corner check covers a resized dialog.
    EXPECT_NE(vus[1].width(), vus[0].width()) << "the French captions resize the dialog while it is hidden";
    for (const QRect& cadre : vus) {
        EXPECT_EQ(cadre.topLeft(), espace.topLeft()) << "frame " << Texte(cadre) << " in the area " << Texte(espace);
        EXPECT_TRUE(espace.contains(cadre)) << Texte(cadre);
    }
}

TEST_F(PlacementBureauLangue, DialogsReLaidOutForTheNewLanguageStayCentred)
{
    ControlesTobrik& menus = Controles(*tobrik);
    const std::pair<QAction*, const char*> dialogues[] = {
        {menus.M_EditionInfos, "InfoProjet"},
        {menus.Menu_AffichageEcran, "EspaceEcran"},
        {menus.Lanceurs.Menu_FichierEnregistrerGIF, "Sauver_Gif"},
        {menus.Lanceurs.Menu_FichierEnregistrerTyponGIF, "Sauver_TyponGif"},
        {menus.Menu_AffichageVue3D, "Params3D"},
    };
    // Each dialog opens once per language, giving two frames per name for the loop below.
    for (const auto& [entree, nom] : dialogues)
        entree->trigger();
    ChangerLangue("Fran\xc3\xa7" "ais");
    for (const auto& [entree, nom] : dialogues)
        entree->trigger();

    for (const auto& [entree, nom] : dialogues) {
        SCOPED_TRACE(nom);
        const std::vector<QRect>& vus = cadres[nom];
        // Reported as a failure and skipped rather than asserted, so the remaining dialogs are
        // still checked.
        if (vus.size() != 2u) {
            ADD_FAILURE() << "opened " << vus.size() << " times";
            continue;
        }
        EXPECT_TRUE(espace.contains(vus[1])) << Texte(vus[1]) << " leaves the area " << Texte(espace);
        // Centred, or filling the area: its centre stays whatever its size.
        const QPoint ecart = vus[1].center() - vus[0].center();
        // Up to 2 pixels for rounding: a centre moving from (640,400) to (641,401) passes, but
        // (642,401) fails.
        EXPECT_LE(ecart.manhattanLength(), 2) << "English " << Texte(vus[0]) << ", French " << Texte(vus[1]);
    }

    // Only ChangerLangue opens the chooser, once. It is compared with the whole screen's centre,
    // not the available area's.
    const std::vector<QRect>& choix = cadres["LNG_Choix"];
    ASSERT_EQ(choix.size(), 1u);
    const QPoint ecart = choix[0].center() - QGuiApplication::primaryScreen()->geometry().center();
    EXPECT_LE(ecart.manhattanLength(), 2) << "the chooser's frame " << Texte(choix[0]) << " centred on the screen";
}

} // namespace
