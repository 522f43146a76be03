/*
 * Tests the measure menu's print-ruler dialog against the editor's recorded services and a fake
 * printer. That printer draws into a QImage and counts its jobs, printer choices, finished jobs
 * and new pages. Each test sets the dialog's answer through Repondre and then opens the dialog
 * from the editor menu. The language is not loaded, so messages read as their keys, except where
 * the English file is loaded.
 */
#include "EditeurEssai.h"
#include "core/language/ChargerFichierLangue.h"
#include "ui/typeeditor/RegleImpr.h"

#include <QRadioButton>

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// An 8.5 x 11 inch sheet at 200 dots per inch, a quarter inch unprintable.
class RegleImprTest : public ::testing::Test, protected EditeurEssai {
protected:
    RegleImprTest() { imprimantes.Feuille = MesurePapier{0.25, 0.25, 8.0, 10.5, 8.5, 11, 7.2, 7.2}; }

    void Repondre(const std::function<void(RegleImpr&)>& reponse)
    {
        // The answer assumes the only modal dialog shown is a RegleImpr.
        afficheur.reponse = [reponse](QDialog& dialogue) { reponse(*qobject_cast<RegleImpr*>(&dialogue)); };
    }

    // Scans every second row for a clearly red pixel: red above 200, green and blue below 60.
    bool Rouge() const
    {
        const QImage& page = imprimantes.Page;
        for (int y = 0; y < page.height(); y += 2)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                    return true;
            }
        return false;
    }
};

} // namespace

TEST_F(RegleImprTest, AdviceShowsItsMessage)
{
    editeur.M_MesureConseil_Click();
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].texte, "MesureConseilMsg");
    EXPECT_EQ(boite.appels[0].titre, "MesureConseilTitre");
}

TEST_F(RegleImprTest, CancelEscapeAndCloseBoxPrintNothing)
{
    const std::function<void(RegleImpr&)> reponses[] = {
        [](RegleImpr& d) { d.ButAnnuler->click(); },
        [](RegleImpr& d) { d.reject(); },
        [](RegleImpr& d) { d.close(); },
    };
    for (const auto& reponse : reponses) {
        Repondre(reponse);
        editeur.M_MesureImprimer_Click();
    }
    // Each of the three ways out showed the dialog once, yet none began a job or chose a printer.
    EXPECT_EQ(afficheur.appels, 3);
    EXPECT_EQ(imprimantes.Travaux, 0);
    EXPECT_TRUE(imprimantes.Choix.empty());
}

TEST_F(RegleImprTest, OneTrueScalePageOnTheChosenPrinter)
{
    bool nbParDefaut = false;
    int entrees = 0;
    Repondre([&](RegleImpr& d) {
        nbParDefaut = d.ImpNB->isChecked();
        entrees = d.ChoixImpr->count();
        // The last of the three printers is preselected, and the test picks the second one.
        EXPECT_EQ(d.ChoixImpr->currentIndex(), entrees - 1) << "the last printer is offered";
        d.ChoixImpr->setCurrentIndex(1);
        d.ButOK->click();
    });
    editeur.M_MesureImprimer_Click();
    EXPECT_TRUE(nbParDefaut);
    EXPECT_EQ(entrees, 3);
    EXPECT_EQ(imprimantes.Choix, std::vector<int>{1});
    EXPECT_EQ(imprimantes.Travaux, 1);
    EXPECT_EQ(imprimantes.Termines, 1);
    EXPECT_EQ(imprimantes.NouvellesPages, 0);
    EXPECT_FALSE(Rouge());

    // Halfway between the grid's second and third horizontal lines the row
    // crosses the 101 vertical lines, 72 twips (10 pixels) apart.
    const int y = 50 + (576 + 108) * 10 / 72;
    std::vector<double> centres;
    int debut = -1;
    // x runs one past the edge and counts that column as light, so a dark run touching the right
    // edge still closes.
    for (int x = 0; x <= imprimantes.Page.width(); ++x) {
        const bool sombre = x < imprimantes.Page.width() && qGray(imprimantes.Page.pixel(x, y)) < 128;
        if (sombre && debut < 0)
            debut = x;
        if (!sombre && debut >= 0) {
            // Each dark run's centre is the midpoint of its first and last dark pixels.
            centres.push_back((debut + x - 1) / 2.0);
            debut = -1;
        }
    }
    ASSERT_EQ(centres.size(), 101u);
    // 101 lines give 100 gaps of 10 pixels, about 1000 pixels from the first to the last.
    EXPECT_NEAR(centres.back() - centres.front(), 1000, 1.5);
    EXPECT_NEAR(centres[1] - centres[0], 10, 1.5);
}

TEST_F(RegleImprTest, ColourSheetKeepsItsChoiceAndFailureIsReported)
{
    Repondre([](RegleImpr& d) {
        d.ImpCoul->setChecked(true);
        d.ButOK->click();
    });
    editeur.M_MesureImprimer_Click();
    EXPECT_TRUE(Rouge());

    bool couleurGardee = false;
    Repondre([&](RegleImpr& d) {
        couleurGardee = d.ImpCoul->isChecked();
        d.ButOK->click();
    });
    // The second job fails when it ends. It is still counted, which makes 2, and the failure shows
    // one message.
    imprimantes.EchecFin = true;
    editeur.M_MesureImprimer_Click();
    EXPECT_TRUE(couleurGardee);
    EXPECT_EQ(imprimantes.Travaux, 2);
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].texte, "ImpressionEchecMsg");
}

TEST_F(RegleImprTest, InEnglishTheDialogTakesItsCaptionsAndShowsThemWhole)
{
    // Loads the English captions from the program folder. Each radio option must then be at least
    // as wide as its size hint and fit within the dialog.
    ASSERT_TRUE(ChargerFichierLangue(etat.Langue, std::filesystem::path(TOBRIK_PROGRAM_DIR) / "TobrikEN.LNG"));
    Repondre([](RegleImpr& d) {
        EXPECT_EQ(d.ImpNB->text(), "Black and white");
        EXPECT_EQ(d.ButAnnuler->text(), "Cancel");
        for (const QRadioButton* option : {d.ImpCoul, d.ImpNB}) {
            EXPECT_GE(option->width(), option->sizeHint().width());
            EXPECT_LE(option->geometry().right(), d.width());
        }
        d.ButAnnuler->click();
    });
    editeur.M_MesureImprimer_Click();
    EXPECT_EQ(afficheur.appels, 1);
}
