/*
 * Tests the InfosImpr print window, mostly against the fake printers from ImpressionEssai, which
 * record the chosen index, jobs started and jobs finished, and can fail at the start or the end of
 * a job. The fixture builds the window on those services and opens it, so each test starts on a
 * shown window. The last test builds its own services with the real PDF printer and counts the
 * pages in the written file.
 */
#include "ImpressionEssai.h"
#include "core/common/FichierDisque.h"
#include "support/ChoixFichierProgramme.h"
#include "support/DossierTemporaire.h"
#include "ui/common/ImprimantesQt.h"
#include "ui/common/ListePolices.h"
#include "ui/output/InfosImpr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <regex>

namespace {

class InfosImprTest : public ::testing::Test, protected ImpressionEssai {
protected:
    InfosImprTest()
    {
        etat.Espace.EspaceTravail = {0, 0, 15360, 10800};
        // The window member is built before this body runs, so it can be shown here.
        fenetre.Show1();
    }

    InfosImpr fenetre{services};
};

} // namespace

TEST_F(InfosImprTest, OpeningOffersTheLastPrinterAndArial)
{
    EXPECT_EQ(fenetre.ChoixImpr->count(), 3);
    // Three printers are offered and the last one, index 2, is preselected.
    EXPECT_EQ(fenetre.ChoixImpr->currentIndex(), 2);
    const QStringList polices = ListePolices();
    ASSERT_EQ(fenetre.FName->count(), polices.size());
    // Arial's row if the list has Arial, otherwise row 1, or row 0 when the list has a single
    // font: with one font, min(1, 0) gives 0.
    const int attendue = polices.contains("Arial") ? static_cast<int>(polices.indexOf("Arial"))
                                                   : std::min(1, static_cast<int>(polices.size()) - 1);
    EXPECT_EQ(fenetre.FName->currentRow(), attendue);
    EXPECT_EQ(fenetre.FSize->text(), "8");
    EXPECT_TRUE(fenetre.Chk_Nom->isChecked());
    EXPECT_TRUE(fenetre.chk_www->isChecked());
}

TEST_F(InfosImprTest, SizeButtonsAndTypedSizeStayBetween2And100)
{
    // Each case types a size, then clicks plus, minus or nothing, and expects the resulting text.
    // For example, "8.5" with plus gives "9", "abc" falls to the lower bound "2", and "250" is
    // brought down to "100".
    const struct {
        const char* texte;
        QPushButton* InfosImpr::*bouton;
        const char* attendu;
    } cas[] = {
        {"100", &InfosImpr::FSPlus, "100"}, {"2", &InfosImpr::FSMoins, "2"},   {"8.5", &InfosImpr::FSPlus, "9"},
        {"abc", nullptr, "2"},              {"250", nullptr, "100"},           {"10.5", nullptr, "10.5"},
    };
    for (const auto& c : cas) {
        fenetre.FSize->setText(c.texte);
        if (c.bouton)
            (fenetre.*c.bouton)->click();
        EXPECT_EQ(fenetre.FSize->text().toStdString(), c.attendu) << c.texte;
    }
    // The last case leaves 10.5, and the preview text's font must take that size.
    EXPECT_DOUBLE_EQ(fenetre.AffTxt->font().pointSizeF(), 10.5);
}

TEST_F(InfosImprTest, OkPrintsOneJobAndHidesCancelPrintsNothing)
{
    fenetre.ButAnnuler->click();
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_EQ(imprimantes.Travaux, 0);

    fenetre.Show1();
    fenetre.ChoixImpr->setCurrentIndex(1);
    fenetre.ButOK->click();
    // The fake printer records index 1 as the only printer chosen.
    EXPECT_EQ(imprimantes.Choix, std::vector<int>{1});
    EXPECT_EQ(imprimantes.Travaux, 1);
    EXPECT_EQ(imprimantes.Termines, 1);
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_EQ(fenetre.Tag, "OK");
    EXPECT_TRUE(boite.appels.empty());
}

TEST_F(InfosImprTest, FailedJobIsReportedAndTheWindowStaysUsable)
{
    for (bool* echec : {&imprimantes.EchecDebut, &imprimantes.EchecFin}) {
        // Both flags are reset on each pass, so each click fails in exactly one way.
        imprimantes.EchecDebut = imprimantes.EchecFin = false;
        *echec = true;
        fenetre.ButOK->click();
        EXPECT_TRUE(fenetre.isVisible());
        EXPECT_TRUE(fenetre.ButOK->isEnabled());
        EXPECT_TRUE(fenetre.ButAnnuler->isEnabled());
    }
    // One message per failed click; the check on the second also covers a failure at the end of a
    // job.
    ASSERT_EQ(boite.appels.size(), 2u);
    EXPECT_EQ(boite.appels[1].texte, "ImpressionEchecMsg");
}

TEST_F(InfosImprTest, ManyComponentsMakeSeveralPdfPagesInOneJob)
{
    // Three hundred components are enough that the sheet cannot fit on one page.
    for (int i = 0; i < 300; ++i) {
        auto composant = std::make_shared<Composant>();
        composant->Ref = "R" + std::to_string(i);
        composant->Valeur = "10k";
        etat.Circuit.Liste_Composant.push_back(composant);
    }
    DossierTemporaire dossier;
    ChoixFichierProgramme choix;
    ImprimantesQt pdf{etat.Langue, choix};
    // A copy of the services, so the fixture's window keeps the fake printers while this one
    // reaches the real PDF printer.
    ServicesFenetres reels = services;
    reels.Fichiers = &choix;
    reels.Impression = &pdf;
    const auto fichier = dossier.Chemin() / "infos.pdf";
    choix.reponses = {fichier.string()};
    InfosImpr sur{reels};
    sur.Show1();
    sur.ChoixImpr->setCurrentIndex(0);
    sur.ButOK->click();
    EXPECT_TRUE(boite.appels.empty());
    const std::optional<std::string> octets = LireFichierEntier(fichier);
    ASSERT_TRUE(octets);
    // "/Type /Page" followed by any character other than s, so "/Pages" tree objects are not
    // counted as pages.
    static const std::regex page(R"(/Type\s*/Page[^s])");
    const auto pages = std::distance(std::sregex_iterator(octets->begin(), octets->end(), page), std::sregex_iterator());
    EXPECT_GT(pages, 1);
}
