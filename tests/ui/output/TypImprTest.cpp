/*
 * Tests the two-step board printing dialog against a printer double: step 1 chooses the faces,
 * scale and drawing options, and step 2 places the faces on the sheet and prints. The fixture
 * replaces ImprimerFace with a recorder that notes each face's pixel offset and options, and can
 * run `pendant` while the job is under way. Tests use `pendant` to check the dialog mid-print or
 * to throw a render error. Etape2 presses OK to move from step 1 to step 2; another OK at step 2
 * prints. One test puts the real renderer back and compares the printed page with separately
 * rendered faces.
 */
#include "ImpressionEssai.h"
#include "core/common/Arrondi.h"
#include "core/editor/BoutonsSouris.h"
#include "core/render/CadreRendu.h"
#include "core/render/ErreurRendu.h"
#include "core/render/RenduTypon.h"
#include "ui/common/BoiteImage.h"
#include "ui/output/TypImpr.h"
#include "ui/render/ImageQt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

// One recorded face call: its offset in printer pixels and the options it was printed with.
struct Appel {
    int32_t X, Y;
    OptionsTypon Options;
};

class TypImprTest : public ::testing::Test, protected ImpressionEssai {
protected:
    TypImprTest()
    {
        // Each face printed appends a record. Then `pendant`, if set, runs inside the job, where
        // the tests can inspect the dialog or make the job fail.
        fenetre.ImprimerFace = [this](int32_t x, int32_t y, ImpressionBandes&, CircuitRendu&,
                                      const OptionsTypon& options) {
            appels.push_back({x, y, options});
            if (pendant)
                pendant();
        };
        // Every test starts with the dialog open at step 1.
        fenetre.Show1();
    }

    void Etape2() { fenetre.ButOK->click(); }

    TypImpr fenetre{services};
    std::vector<Appel> appels;
    std::function<void()> pendant;
};

} // namespace

TEST_F(TypImprTest, OpensAtStep1WithTheDefaultsAndTheLastPrinter)
{
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_EQ(fenetre.Etape, 1);
    EXPECT_TRUE(fenetre.TypFace1->isChecked());
    EXPECT_FALSE(fenetre.TypFace2->isChecked());
    EXPECT_EQ(fenetre.TypEch->currentText(), "100 %");
    // Index 2 is the last of the printer list, and the double records that it was chosen as soon
    // as the dialog opened.
    EXPECT_EQ(fenetre.ChoixImpr->currentIndex(), 2) << "the last entry";
    EXPECT_EQ(imprimantes.Choix.back(), 2) << "made the program's printer at once";
    EXPECT_DOUBLE_EQ(fenetre.PosFace1X, 0.25);
    EXPECT_DOUBLE_EQ(fenetre.PosFace1Y, 0.25);
    // The test board is 1000 x 700 mil, 1.0 x 0.7 inch. At 100 % face 2 is placed so it ends at
    // 3.75 and 2.75 inch, the corner of the printable area.
    EXPECT_DOUBLE_EQ(fenetre.PosFace2X, 3.75 - 1.0) << "an unturned box at 100 % ends at the corner";
    EXPECT_DOUBLE_EQ(fenetre.PosFace2Y, 2.75 - 0.7);
    EXPECT_FALSE(fenetre.TypEcartPlanMasse->isVisible()) << "no ground plane with \"Normale\"";
    fenetre.GravureMasse->click();
    EXPECT_TRUE(fenetre.TypEcartPlanMasse->isVisible());
    EXPECT_TRUE(fenetre.TxtCUNegatif->isEnabled());
}

TEST_F(TypImprTest, EscapeGoesBackAStepThenHides)
{
    fenetre.TypFace2->setChecked(true);
    Etape2();
    EXPECT_EQ(fenetre.Etape, 2);
    EXPECT_TRUE(fenetre.LdAngle2->isVisible());
    // Escape at step 2 steps back to step 1 and keeps the dialog open. A second Escape hides it.
    QTest::keyClick(&fenetre, Qt::Key_Escape);
    EXPECT_EQ(fenetre.Etape, 1);
    EXPECT_TRUE(fenetre.isVisible());
    QTest::keyClick(&fenetre, Qt::Key_Escape);
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_FALSE(fenetre.Decharge());
}

TEST_F(TypImprTest, ButtonsHeldMoveOnlyTheirFace)
{
    const struct {
        int16_t boutons;
        bool face2;
        bool bouge1, bouge2;
    } cas[] = {
        {BoutonsSouris::Gauche, true, true, false},
        {BoutonsSouris::Droit, true, false, true},
        {BoutonsSouris::Gauche | BoutonsSouris::Droit, true, false, false},
        {BoutonsSouris::Milieu, true, false, false},
        {BoutonsSouris::Droit, false, false, false},
    };
    for (const auto& c : cas) {
        fenetre.TypFace2->setChecked(c.face2);
        // Index 1 turns the board a quarter turn, so the box is 0.7 inch wide and 1.0 inch high.
        fenetre.LdAngle->setCurrentIndex(1);  // the box turned: 700 x 1000 mil
        Etape2();
        // Zeroed so that any non-zero value afterwards shows that a face moved.
        fenetre.PosFace1X = fenetre.PosFace1Y = fenetre.PosFace2X = fenetre.PosFace2Y = 0;
        const double e = fenetre.Papier.EchellePapier();
        // `e` is preview pixels per inch, so the click lands at 2 inch across and 1 inch down.
        fenetre.ImagePapier_MouseDown(c.boutons, 2 * e, e);
        EXPECT_EQ(fenetre.PosFace1X != 0, c.bouge1) << c.boutons << " " << c.face2;
        EXPECT_EQ(fenetre.PosFace2X != 0, c.bouge2) << c.boutons << " " << c.face2;
        if (c.bouge1) {
            // The face is centred on the click with its turned size: 2 - 0.7/2 = 1.65 and 1 -
            // 1.0/2 = 0.5.
            EXPECT_NEAR(fenetre.PosFace1X, 2 - 0.35, 1e-6) << "centred with its turned size";
            EXPECT_NEAR(fenetre.PosFace1Y, 1 - 0.5, 1e-6);
        }
        fenetre.ButAnnuler->click();
    }
}

TEST_F(TypImprTest, ScaleAndPlacesGivePrinterPixelsPerMilAndRoundedOffsets)
{
    // 200 dots per inch: 7.2 twips a pixel on both axes.
    const struct {
        int entree;
        double facteur;
        double x;
        int32_t pixels;
    } cas[] = {
        {0, 4, 0.25, 50}, {1, 2.828, 0.0025, 0}, {4, 1, 0.0075, 2}, {5, 0.7071, 1.2, 240}, {8, 0.25, -0.0125, -2},
    };
    for (const auto& c : cas) {
        appels.clear();
        // Each case reopens at step 1 and prints once.
        fenetre.Show1();
        fenetre.TypEch->setCurrentIndex(c.entree);
        Etape2();
        fenetre.PosFace1X = c.x;
        fenetre.PosFace1Y = 0.5;
        fenetre.ButOK->click();
        ASSERT_EQ(appels.size(), 1u) << c.entree;
        EXPECT_DOUBLE_EQ(appels[0].Options.Echelle, c.facteur * 2.88 / 14.4) << c.entree;
        EXPECT_EQ(appels[0].X, c.pixels) << c.entree;
        // Y is always 0.5 inch, that is 100 printer pixels.
        EXPECT_EQ(appels[0].Y, 100);
        EXPECT_FALSE(fenetre.isVisible());
    }
    // Five cases made five jobs, and each job finished.
    EXPECT_EQ(imprimantes.Travaux, 5);
    EXPECT_EQ(imprimantes.Termines, 5);
}

TEST_F(TypImprTest, EachFaceTakesItsOwnOptionsAndTheInsolationRule)
{
    fenetre.TypFace2->setChecked(true);
    fenetre.TypCoeff->setValue(150);
    fenetre.TypCoeffPiste->setValue(70);
    fenetre.GravureAnglaise->click();
    fenetre.TypEcartPlanMasse->setValue(30);
    fenetre.TxtCUNegatif->click();
    fenetre.CmsJamaisTroue->setChecked(true);
    Etape2();
    fenetre.LdAngle->setCurrentIndex(3);
    fenetre.LdAngle2->setCurrentIndex(1);
    fenetre.ButOK->click();
    ASSERT_EQ(appels.size(), 2u);
    for (const Appel& a : appels) {
        EXPECT_DOUBLE_EQ(a.Options.CoefPastille, 1.5);
        EXPECT_DOUBLE_EQ(a.Options.CoefPiste, 0.7);
        EXPECT_EQ(a.Options.ModeGravure, OptionsTypon::GravureAnglaise);
        // The 30-mil gap is doubled to 60.
        EXPECT_EQ(a.Options.EpaisseurPM, 60) << "the gap passed doubled";
        EXPECT_TRUE(a.Options.TexteNegatif);
        EXPECT_TRUE(a.Options.CmsMode);
    }
    EXPECT_EQ(appels[0].Options.Cu, 1);
    EXPECT_FALSE(appels[0].Options.Inverse) << "\"Non inversé\": face 1 straight";
    EXPECT_EQ(appels[0].Options.Rotation, 270);
    EXPECT_EQ(appels[1].Options.Cu, 2);
    EXPECT_TRUE(appels[1].Options.Inverse) << "face 2 mirrored";
    // Each face takes its own angle list: index 3 gives 270 degrees for face 1 and index 1 gives
    // 90 for face 2.
    EXPECT_EQ(appels[1].Options.Rotation, 90) << "face 2 turns by its own list";
    EXPECT_EQ(imprimantes.Travaux, 1) << "both faces in one job";

    appels.clear();
    // Reopening keeps the earlier choices, face 2 included, so two faces print again.
    fenetre.Show1();
    // With "inverted" the mirroring swaps: face 1 is mirrored and face 2 is not.
    fenetre.TypInverse->click();
    Etape2();
    fenetre.ButOK->click();
    ASSERT_EQ(appels.size(), 2u);
    EXPECT_TRUE(appels[0].Options.Inverse) << "the mirrored option turns face 1";
    EXPECT_FALSE(appels[1].Options.Inverse);
}

TEST_F(TypImprTest, NeitherFaceTickedStartsNoJob)
{
    fenetre.TypFace1->setChecked(false);
    Etape2();
    // Step 2 shows no angle list when no face is ticked.
    EXPECT_FALSE(fenetre.LdAngle->isVisible());
    EXPECT_FALSE(fenetre.LdAngle2->isVisible());
    // OK starts no job and leaves the dialog open at step 2 with both buttons usable.
    fenetre.ButOK->click();
    EXPECT_EQ(imprimantes.Travaux, 0);
    EXPECT_TRUE(appels.empty());
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_EQ(fenetre.Etape, 2);
    EXPECT_TRUE(fenetre.ButOK->isEnabled());
    EXPECT_TRUE(fenetre.ButAnnuler->isEnabled());
}

TEST_F(TypImprTest, AJobThatDoesNotHappenLeavesTheDialogOpenAtStep2)
{
    const struct {
        const char* nom;
        bool annuler, echecDebut, echecFin, horsLimites;
        size_t messages;
        int abandons;
    } cas[] = {
        {"cancelled file question", true, false, false, false, 0, 0},
        {"printer refuses to start", false, true, false, false, 1, 0},
        {"page cannot be sent", false, false, true, false, 1, 0},
        {"page beyond the drawing's limits", false, false, false, true, 1, 1},
    };
    for (const auto& c : cas) {
        imprimantes.Annuler = c.annuler;
        imprimantes.EchecDebut = c.echecDebut;
        imprimantes.EchecFin = c.echecFin;
        // Counters and recorded messages are reset, because each case checks its own counts.
        imprimantes.Abandons = 0;
        boite.appels.clear();
        // Only the out-of-limits case throws, from inside the face call, while the job is open.
        // That job ends as one abandon and shows one message.
        pendant = [&] {
            if (c.horsLimites)
                throw ErreurRendu(CleMessage{"ModuleTobrik", "RenduPageHorsLimites"});
        };
        fenetre.Show1();
        Etape2();
        fenetre.ButOK->click();
        EXPECT_TRUE(fenetre.isVisible()) << c.nom;
        EXPECT_EQ(fenetre.Etape, 2) << c.nom;
        EXPECT_TRUE(fenetre.ButOK->isEnabled()) << c.nom;
        EXPECT_TRUE(fenetre.ButAnnuler->isEnabled()) << c.nom;
        EXPECT_EQ(boite.appels.size(), c.messages) << c.nom;
        EXPECT_EQ(imprimantes.Abandons, c.abandons) << c.nom;
        // After each failure the scratch picture has zero width.
        EXPECT_EQ(fenetre.Brouillon().ScaleWidth(), 0) << c.nom << ": the scratch picture is given back";
        // Ends the case so the next one can reopen at step 1.
        fenetre.ButAnnuler->click();
    }
}

TEST_F(TypImprTest, WhilePrintingEscapeAndTheCloseBoxAreRefused)
{
    Etape2();
    // While the job runs both buttons are disabled, and neither Escape nor close hides the dialog
    // or leaves step 2.
    pendant = [this] {
        EXPECT_FALSE(fenetre.ButOK->isEnabled());
        EXPECT_FALSE(fenetre.ButAnnuler->isEnabled());
        QTest::keyClick(&fenetre, Qt::Key_Escape);
        fenetre.close();
        EXPECT_TRUE(fenetre.isVisible());
        EXPECT_EQ(fenetre.Etape, 2);
    };
    fenetre.ButOK->click();
    EXPECT_FALSE(fenetre.Decharge());
    EXPECT_FALSE(fenetre.isVisible()) << "printed, then hidden by its own button";
}

// The real renderer on a page at the printer's resolution: each face lands at
// its offset, equal to its artwork in one piece, face 2 mirrored.
TEST_F(TypImprTest, BothFacesLandOnThePageWhereThePreviewPutsThem)
{
    fenetre.ImprimerFace = ImprimerTypon;
    fenetre.TypFace2->setChecked(true);
    Etape2();
    // At 200 dots per inch 0.3 and 0.4 inch give the offsets 60 and 80 used below for face 1.
    fenetre.PosFace1X = 0.3;
    fenetre.PosFace1Y = 0.4;
    fenetre.ButOK->click();
    ASSERT_EQ(imprimantes.Termines, 1);

    CircuitEssai essai;
    for (int16_t face : {1, 2}) {
        OptionsTypon options;
        options.Cu = face;
        options.Inverse = face == 2;
        options.Echelle = 2.88 / 14.4;  // as the dialog computes it at 200 dots per inch
        const auto etendue = EtendueImageCircuit(essai.Circuit, options.Echelle);
        ImageQt image(etendue.Largeur, etendue.Hauteur);
        DessinerTyponImage(image, {}, essai.Rendu, options);
        // Face 2's offset comes from its stored place converted at the same 200 dots per inch.
        const int x = face == 1 ? 60 : PixelsPage(fenetre.PosFace2X, 200);
        const int y = face == 1 ? 80 : PixelsPage(fenetre.PosFace2Y, 200);
        const QImage attendue = image.Image().convertToFormat(QImage::Format_RGB32);
        // The page area at the face's offset must equal the face rendered alone, mirrored for face
        // 2.
        EXPECT_EQ(imprimantes.Page.copy(x, y, attendue.width(), attendue.height()), attendue) << face;
    }
    // Pixel (10, 10) lies before face 1's offset (60, 80), so it must be white.
    EXPECT_EQ(imprimantes.Page.pixel(10, 10), qRgb(255, 255, 255)) << "nothing outside the faces";
}

TEST_F(TypImprTest, PreviewShowsEachChosenFaceInItsColours)
{
    fenetre.TypFace2->setChecked(true);
    Etape2();
    const ImageQt& image = fenetre.ImagePapier->Image();
    const double e = fenetre.Papier.EchellePapier();
    EXPECT_EQ(image.ScaleWidth(), 475) << "a 4 x 3 inch sheet is 475 pixels wide";
    // Positions are in inches and scaled by the preview's pixels per inch.
    const auto pixel = [&](double x, double y) { return image.Point(static_cast<float>(x * e), static_cast<float>(y * e)); };
    // 0.1 inch lies inside the 0.25-inch margin, so that pixel shows the grey of the area that
    // cannot be printed.
    EXPECT_EQ(pixel(0.1, 0.1), CouleurRGB(128, 128, 128)) << "outside the printable area";
    // The board's centre sits half its 1.0 x 0.7 inch size from face 1's 0.25-inch corner.
    EXPECT_EQ(pixel(0.25 + 0.5, 0.25 + 0.35), CouleurRGB(255, 128, 128)) << "face 1 board";
    EXPECT_EQ(pixel(0.25 + 0.05, 0.25 + 0.05), CouleurRGB(255, 192, 192)) << "face 1 margin";
    EXPECT_EQ(pixel(fenetre.PosFace2X + 0.5, fenetre.PosFace2Y + 0.35), CouleurRGB(128, 128, 255)) << "face 2 board";
}
