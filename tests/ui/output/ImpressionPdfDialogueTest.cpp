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
    static const std::regex page(R"(/Type\s*/Page[^s])");
    return static_cast<size_t>(std::distance(std::sregex_iterator(octets.begin(), octets.end(), page),
                                             std::sregex_iterator()));
}

} // namespace

TEST_F(ImpressionPdfDialogueTest, ThePdfPrinterComesFirstThenTheInstalledOnes)
{
    const std::vector<std::string> noms = pdf.Noms();
    const QStringList installees = QPrinterInfo::availablePrinterNames();
    ASSERT_EQ(noms.size(), static_cast<size_t>(installees.size()) + 1);
    EXPECT_EQ(noms[0], pdf.NomPdf());
    for (qsizetype i = 0; i < installees.size(); ++i)
        EXPECT_EQ(noms[static_cast<size_t>(i) + 1], installees[i].toStdString());
    const MesurePapier feuille = pdf.Mesurer();
    EXPECT_GT(feuille.HauteurFeuille, feuille.LargeurFeuille) << "portrait";
    EXPECT_GE(feuille.ZoneGauche, 0);
    EXPECT_LE(feuille.ZoneGauche + feuille.ZoneLargeur, feuille.LargeurFeuille + 1e-9);
}

TEST_F(ImpressionPdfDialogueTest, BothFacesMakeOnePdfPageInOneJob)
{
    choix.reponses = {fichier.string()};
    Imprimer(true, true);
    ASSERT_EQ(choix.questions.size(), 1u) << "the file is asked once, when the job starts";
    EXPECT_EQ(choix.questions[0].Sorte, 2);
    EXPECT_EQ(choix.questions[0].Filtre, "*.pdf");
    const std::optional<std::string> octets = LireFichierEntier(fichier);
    ASSERT_TRUE(octets);
    EXPECT_EQ(octets->rfind("%PDF", 0), 0u);
    EXPECT_EQ(Pages(*octets), 1u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.Chemin()), {}), 1) << "no temporary left";
    EXPECT_TRUE(boite.appels.empty());
}

TEST_F(ImpressionPdfDialogueTest, NoFaceNoCancelledNameAndNoFolderLeaveNoFile)
{
    Imprimer(false, false);
    EXPECT_TRUE(choix.questions.empty()) << "no job starts";

    Imprimer(true, false);  // the chooser cancelled: an empty answer
    EXPECT_EQ(choix.questions.size(), 1u);
    EXPECT_TRUE(boite.appels.empty()) << "cancelling is no failure";

    choix.reponses = {(dossier.Chemin() / "absent" / "typons.pdf").string()};
    Imprimer(true, false);
    EXPECT_EQ(boite.appels.size(), 1u) << "a file that cannot be written is reported";
    EXPECT_TRUE(std::filesystem::is_empty(dossier.Chemin()));
}
