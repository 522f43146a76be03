/*
 * Checks how the three PDF prints fail and report it, using the program's real PDF printer and a
 * chooser that names the target. Impressions() holds the three prints as lambdas and is shared by
 * all tests. Imprimer clears the message log, gives the chooser its answer and runs one print, so
 * each assertion counts only that print's messages. With no language loaded, messages compare as
 * their keys, joined by EchecEcriture; the last test loads French and compares the real text.
 */
#include "ImpressionEssai.h"
#include "core/common/FichierDisque.h"
#include "core/language/ChargerFichierLangue.h"
#include "support/ChoixFichierProgramme.h"
#include "support/DisquePlein.h"
#include "support/DossierTemporaire.h"
#include "support/PdfEntier.h"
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

namespace fs = std::filesystem;

// The three prints that may go to a PDF file, each on the program's PDF
// printer with the file chooser answering `fichier`.
class ImpressionPdfEchecTest : public ::testing::Test, protected ImpressionEssai {
protected:
    ImpressionPdfEchecTest()
    {
        // Every print fixture here gives the workspace this same rectangle before a window is
        // built.
        etat.Espace.EspaceTravail = {0, 0, 15360, 10800};
        services.Fichiers = &choix;
        services.Impression = &pdf;
    }

    struct Impression {
        const char* cas;
        std::function<void(ServicesFenetres&)> imprimer;
    };
    // Built on the first call and then shared by every test; the lambdas capture nothing, so
    // sharing them carries no state from one print to the next.
    static const std::vector<Impression>& Impressions()
    {
        static const std::vector<Impression> impressions{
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
        return impressions;
    }

    void Imprimer(const Impression& impression, const fs::path& fichier)
    {
        // Clearing the log first makes each print's message count start at zero, which the
        // exact-size assertions depend on.
        boite.appels.clear();
        choix.reponses = {fichier.string()};
        impression.imprimer(services);
    }

    DossierTemporaire dossier;
    ChoixFichierProgramme choix;
    ImprimantesQt pdf{etat.Langue, choix};
};

// What a save says of a file it could not write, the language's keys standing
// for its words: that its previous content is unchanged only when it had one.
std::string EchecEcriture(const char* message, const fs::path& fichier, const char* raison)
{
    // The middle part is built as a std::string first, so message can be added to it; message +
    // "\n\n" alone would try to add two pointers. For example, ("EcritureImpossibleMsg",
    // "/t/a.pdf", "RaisonFichierTropGrand") gives
    // "EcritureImpossibleMsg\n\n/t/a.pdf\n\nRaisonFichierTropGrand".
    return message + ("\n\n" + fichier.string() + "\n\n") + raison;
}

} // namespace

// Each keeps the file it would replace when the disk takes only part of the
// new one, and says why.
TEST_F(ImpressionPdfEchecTest, EachPrintKeepsTheOldFileWhenTheDiskIsFullAndSaysWhy)
{
    const fs::path fichier = dossier.Chemin() / "impression.pdf";
    for (const Impression& impression : Impressions()) {
        SCOPED_TRACE(impression.cas);
        // Each case starts without the file, so its first print creates it.
        fs::remove(fichier);
        Imprimer(impression, fichier);
        ASSERT_TRUE(boite.appels.empty()) << "with room on the disk the print is written";
        // The first print must pass PdfEntier before its bytes become the reference for the failed
        // second print.
        EXPECT_TRUE(PdfEntier(fichier));
        const std::optional<std::string> ancien = LireFichierEntier(fichier);
        ASSERT_TRUE(ancien);
        ASSERT_GT(ancien->size(), 3000u);

        {
            // A 2000-byte limit against a file of more than 3000 bytes makes the write fail
            // partway through.
            DisquePlein disque(2000);
            Imprimer(impression, fichier);
        }
        ASSERT_EQ(boite.appels.size(), 1u);
        // The file already existed, so the message is the plain form, not the Neuf form used below
        // for targets that did not exist.
        EXPECT_EQ(boite.appels[0].texte, EchecEcriture("EcritureImpossibleMsg", fichier, "RaisonFichierTropGrand"));
        EXPECT_EQ(LireFichierEntier(fichier), ancien);
        EXPECT_EQ(std::distance(fs::directory_iterator(dossier.Chemin()), {}), 1) << "no temporary left";
    }
}

// A target that no print may write is told with its reason before anything
// is written, and stays as it was.
TEST_F(ImpressionPdfEchecTest, EachPrintTellsWhyItsFileCannotBeWritten)
{
    const fs::path lectureSeule = dossier.Ecrire("lecture-seule.pdf", "ancien");
    // Read permission for all and write permission for none, so writing is refused with an access
    // reason.
    fs::permissions(lectureSeule, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const fs::path unDossier = dossier.Chemin() / "dossier.pdf";
    fs::create_directory(unDossier);
    const fs::path boucle = dossier.Chemin() / "boucle.pdf";
    // The link names itself, so resolving it never ends and the reason given is too many links.
    fs::create_symlink(boucle.filename(), boucle);
    const struct {
        fs::path fichier;
        const char* message;
        const char* raison;
    } cibles[] = {
        {lectureSeule, "EcritureImpossibleMsg", "RaisonAccesRefuse"},
        {unDossier, "EcritureImpossibleNeufMsg", "RaisonPasUnFichier"},
        {boucle, "EcritureImpossibleNeufMsg", "RaisonTropDeLiens"},
        {dossier.Chemin() / "absent" / "impression.pdf", "EcritureImpossibleNeufMsg", "RaisonDossierIntrouvable"},
    };
    // Three prints on four targets make twelve prints, each of which must show exactly one
    // message.
    for (const Impression& impression : Impressions()) {
        for (const auto& cible : cibles) {
            SCOPED_TRACE(std::string(impression.cas) + " to " + cible.fichier.filename().string());
            Imprimer(impression, cible.fichier);
            ASSERT_EQ(boite.appels.size(), 1u);
            EXPECT_EQ(boite.appels[0].texte, EchecEcriture(cible.message, cible.fichier, cible.raison));
        }
    }
    EXPECT_EQ(LireFichierEntier(lectureSeule), "ancien");
    EXPECT_TRUE(fs::is_empty(unDossier));
    EXPECT_TRUE(fs::is_symlink(boucle));
    // The three entries are the read-only file, the folder and the link; neither a temporary nor
    // the missing folder may appear.
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier.Chemin()), {}), 3) << "no temporary left";
}

// In French the whole message is French, the reason known before the print
// or found during it.
TEST_F(ImpressionPdfEchecTest, TheReasonIsToldInTheLoadedLanguage)
{
    // Loads the French file from the program folder; the test stops if it cannot be loaded.
    ASSERT_TRUE(ChargerFichierLangue(etat.Langue, fs::path(TOBRIK_PROGRAM_DIR) / "TobrikFR.LNG"));
    // Entry 0 is the artworks print.
    const Impression& typons = Impressions()[0];
    const fs::path unDossier = dossier.Chemin() / "dossier.pdf";
    fs::create_directory(unDossier);
    // The target is a folder, so the reason is known before anything is printed.
    Imprimer(typons, unDossier);
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].texte, "Ce fichier n'a pas pu être écrit :\n\n" +
                                         unDossier.string() + "\n\nCe nom est celui d'un dossier, pas d'un fichier.");

    const fs::path fichier = dossier.Chemin() / "typons.pdf";
    {
        DisquePlein disque(2000);
        // This reason appears only during the write, when the disk limit is reached.
        Imprimer(typons, fichier);
    }
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].texte, "Ce fichier n'a pas pu être écrit :\n\n" +
                                         fichier.string() + "\n\nLe fichier dépasse la taille que le système permet.");
    // The target was new, so the failed write must leave nothing at that name.
    EXPECT_FALSE(fs::exists(fichier));
}
