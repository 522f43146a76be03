/*
 * Runs each of the three PDF prints twice on one target, through the real PDF printer and a
 * scripted file chooser. With room on the disk, the print must write a file of more than 3000
 * bytes and show no message. Under a 2000-byte disk limit, the same print must show exactly one
 * failure message, leave the first file's bytes unchanged and add nothing to the folder.
 */
#include "ImpressionEssai.h"
#include "core/common/FichierDisque.h"
#include "support/ChoixFichierProgramme.h"
#include "support/DisquePlein.h"
#include "support/DossierTemporaire.h"
#include "ui/common/ImprimantesQt.h"
#include "ui/output/ImpImpr.h"
#include "ui/output/InfosImpr.h"
#include "ui/output/TypImpr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

class ImpressionPdfDisquePleinTest : public ::testing::Test, protected ImpressionEssai {
protected:
    ImpressionPdfDisquePleinTest()
    {
        // Every print fixture here gives the workspace this same rectangle before a window is
        // built.
        etat.Espace.EspaceTravail = {0, 0, 15360, 10800};
        services.Fichiers = &choix;
        // Both services point at the fixture's own objects, so OK goes through the real PDF
        // printer to whatever file the chooser names.
        services.Impression = &pdf;
    }

    DossierTemporaire dossier;
    ChoixFichierProgramme choix;
    // Declared after choix because members are built in declaration order and this printer is
    // given choix.
    ImprimantesQt pdf{etat.Langue, choix};
};

} // namespace

// The three prints that may go to a PDF file: each keeps the file it would
// replace when the disk takes only part of the new one, and says so.
TEST_F(ImpressionPdfDisquePleinTest, EachPrintKeepsTheOldFileAndSaysSo)
{
    const struct {
        const char* cas;
        std::function<void(ServicesFenetres&)> imprimer;
    } impressions[] = {
        {"artworks",
         [](ServicesFenetres& s) {
             TypImpr fenetre{s};
             fenetre.Show1();
             fenetre.ChoixImpr->setCurrentIndex(0);
             fenetre.ImprChange();
             fenetre.TypFace1->setChecked(true);
             fenetre.ButOK->click();
             fenetre.ButOK->click();
         }},
        {"placement",
         [](ServicesFenetres& s) {
             ImpImpr fenetre{s};
             fenetre.Show1();
             fenetre.ChoixImpr->setCurrentIndex(0);
             fenetre.ImprChange();
             fenetre.ButOK->click();
         }},
        {"information sheet",
         [](ServicesFenetres& s) {
             InfosImpr fenetre{s};
             fenetre.Show1();
             fenetre.ChoixImpr->setCurrentIndex(0);
             fenetre.ButOK->click();
         }},
    };
    const std::filesystem::path fichier = dossier.Chemin() / "impression.pdf";
    for (const auto& impression : impressions) {
        SCOPED_TRACE(impression.cas);
        // Each case starts without the file, so its first print creates a new one instead of
        // replacing the previous case's.
        std::filesystem::remove(fichier);
        boite.appels.clear();
        choix.reponses = {fichier.string()};
        impression.imprimer(services);
        ASSERT_TRUE(boite.appels.empty()) << "with room on the disk the print is written";
        const std::optional<std::string> ancien = LireFichierEntier(fichier);
        ASSERT_TRUE(ancien);
        // More than 3000 bytes, so the 2000-byte limit below cuts the second write partway
        // through.
        ASSERT_GT(ancien->size(), 3000u);

        choix.reponses = {fichier.string()};
        {
            // The limit lasts only for this block, so the checks below read the folder with no
            // limit in force.
            DisquePlein disque(2000);
            impression.imprimer(services);
        }
        ASSERT_EQ(boite.appels.size(), 1u);
        EXPECT_EQ(boite.appels[0].texte, "ImpressionEchecMsg");
        EXPECT_EQ(LireFichierEntier(fichier), ancien);
        // The one entry allowed is the PDF itself.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.Chemin()), {}), 1) << "no temporary left";
    }
}
