/*
 * Prints through the artwork dialog TypImpr with the PDF printer of ImprimantesQt and checks the
 * file written. The fixture puts the recording file chooser and the Qt printers into the shared
 * services. Imprimer opens a fresh dialog, selects the first printer, checks the faces asked for
 * and clicks OK twice. The tests then read the chooser's recorded questions, the message box calls
 * and the folder's contents. Pages counts page objects in the raw PDF bytes.
 */
#include "ImpressionEssai.h"
#include "core/common/FichierDisque.h"
#include "support/ChoixFichierProgramme.h"
#include "support/DossierTemporaire.h"
#include "ui/common/ImprimantesQt.h"
#include "ui/output/TypImpr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

namespace {

// The artwork dialog on the program's own printers, printing to a PDF file.
class ImpressionPdfDialogueTest : public ::testing::Test, protected ImpressionEssai {
protected:
    ImpressionPdfDialogueTest()
    {
        services.Fichiers = &choix;
        services.Impression = &pdf;
    }

    void Imprimer(bool face1, bool face2)
    {
        TypImpr fenetre{services};
        fenetre.Show1();
        fenetre.ChoixImpr->setCurrentIndex(0);
        // setCurrentIndex(0) emits no change signal when index 0 is already current, so ImprChange
        // is called directly.
        fenetre.ImprChange();
        fenetre.TypFace1->setChecked(face1);
        fenetre.TypFace2->setChecked(face2);
        fenetre.ButOK->click();
        fenetre.ButOK->click();
    }

    DossierTemporaire dossier;
    ChoixFichierProgramme choix;
    ImprimantesQt pdf{etat.Langue, choix};
    std::filesystem::path fichier = dossier.Chemin() / "typons.pdf";
};

size_t Pages(const std::string& octets)
{
    // Matches page objects but not "/Type /Pages", the page tree, by requiring a character other
    // than s after "Page".
    static const std::regex page(R"(/Type\s*/Page[^s])");
    return static_cast<size_t>(std::distance(std::sregex_iterator(octets.begin(), octets.end(), page),
                                             std::sregex_iterator()));
}

} // namespace

TEST_F(ImpressionPdfDialogueTest, ThePdfPrinterComesFirstThenTheInstalledOnes)
{
    const std::vector<std::string> noms = pdf.Noms();
    const QStringList installees = QPrinterInfo::availablePrinterNames();
    // The PDF printer comes before Qt's installed printers, hence one name more.
    ASSERT_EQ(noms.size(), static_cast<size_t>(installees.size()) + 1);
    EXPECT_EQ(noms[0], pdf.NomPdf());
    for (qsizetype i = 0; i < installees.size(); ++i)
        EXPECT_EQ(noms[static_cast<size_t>(i) + 1], installees[i].toStdString());
    const MesurePapier feuille = pdf.Mesurer();
    EXPECT_GT(feuille.HauteurFeuille, feuille.LargeurFeuille) << "portrait";
    EXPECT_GE(feuille.ZoneGauche, 0);
    // The 1e-9 margin allows for rounding in the measured printable width.
    EXPECT_LE(feuille.ZoneGauche + feuille.ZoneLargeur, feuille.LargeurFeuille + 1e-9);
}

TEST_F(ImpressionPdfDialogueTest, BothFacesMakeOnePdfPageInOneJob)
{
    // The queued answer is consumed when the chooser asks, as the job starts.
    choix.reponses = {fichier.string()};
    Imprimer(true, true);
    ASSERT_EQ(choix.questions.size(), 1u) << "the file is asked once, when the job starts";
    EXPECT_EQ(choix.questions[0].Sorte, 2);
    EXPECT_EQ(choix.questions[0].Filtre, "*.pdf");
    const std::optional<std::string> octets = LireFichierEntier(fichier);
    ASSERT_TRUE(octets);
    EXPECT_EQ(octets->rfind("%PDF", 0), 0u);
    EXPECT_EQ(Pages(*octets), 1u);
    // Exactly one entry in the folder: the PDF, with no temporary file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.Chemin()), {}), 1) << "no temporary left";
    EXPECT_TRUE(boite.appels.empty());
}

TEST_F(ImpressionPdfDialogueTest, NoFaceNoCancelledNameAndNoFolderLeaveNoFile)
{
    // With no face checked, no job starts and the chooser is never asked.
    Imprimer(false, false);
    EXPECT_TRUE(choix.questions.empty()) << "no job starts";

    Imprimer(true, false);  // the chooser cancelled: an empty answer
    EXPECT_EQ(choix.questions.size(), 1u);
    EXPECT_TRUE(boite.appels.empty()) << "cancelling is no failure";

    // A path inside a missing folder cannot be written: one message is shown, and neither the file
    // nor a temporary is left.
    choix.reponses = {(dossier.Chemin() / "absent" / "typons.pdf").string()};
    Imprimer(true, false);
    EXPECT_EQ(boite.appels.size(), 1u) << "a file that cannot be written is reported";
    EXPECT_TRUE(std::filesystem::is_empty(dossier.Chemin()));
}

// A Latin-1 name, stray bytes and a folder of such a name are no UTF-8: the
// PDF is written to the file chosen, an old one of that name replaced, and
// nothing else is left beside it.
TEST_F(ImpressionPdfDialogueTest, ThePdfGoesToTheFileChosenWhateverItsBytes)
{
    // numero gives each name its own root folder, so the counts do not mix.
    int numero = 0;
    for (const std::string nom : {"\xE9t\xE9.pdf", "\xFF\xFE.pdf", "r\xE9pertoire/typons.pdf"}) {
        SCOPED_TRACE(::testing::PrintToString(nom));
        const std::filesystem::path racine = dossier.Chemin() / std::to_string(++numero);
        const std::filesystem::path cible = racine / nom;
        std::filesystem::create_directories(cible.parent_path());
        // Old content is written first, so the check that the file starts with %PDF shows it was
        // replaced.
        std::ofstream(cible) << "ancien";
        boite.appels.clear();
        choix.reponses = {cible.string()};
        Imprimer(true, false);
        EXPECT_TRUE(boite.appels.empty());
        EXPECT_EQ(LireFichierEntier(cible).value_or("").rfind("%PDF", 0), 0u);
        // The third name lies in a subfolder, which the recursive count includes: 2 entries there,
        // 1 otherwise.
        EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(racine), {}),
                  cible.parent_path() == racine ? 1 : 2)
            << "no temporary left";
    }
}
