/*
 * Tests the pad-size coefficient popup ChoixCoefPast. Msg_CoefPast opens it modally, and the
 * fixture answers it through afficheur.reponse and returns what it gives back. The coefficient is
 * in tenths of a percent, 1000 showing "100.0%", and is held in Molettes.CoefCourant within 100 to
 * 10000. Four wheels and their plus and minus buttons change it by 1000, 100, 10 or 1 per step. A
 * drag adds its pixels to the wheel's Molettes.Cumul, with eight pixels making one step, and
 * Molettes.DernierY remembers the pointer's last height. The locale is forced to C so labels use a
 * decimal point, and it is restored afterwards.
 */
#include "core/language/ChargerFichierLangue.h"
#include "core/language/Langue.h"
#include "core/model/VueCircuit.h"
#include "support/AfficheurModalProgramme.h"
#include "ui/common/Twips.h"
#include "ui/common/BoiteImage.h"
#include "ui/editor/ChoixCoefPast.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Indices shared by Img, ButP, ButM, Cumul and DernierY.
constexpr int Img1000 = 0, Img100 = 1, Img10 = 2, Img1 = 3;

class ChoixCoefPastTest : public ::testing::Test {
protected:
    ChoixCoefPastTest() { QLocale::setDefault(QLocale::c()); }
    ~ChoixCoefPastTest() override { QLocale::setDefault(QLocale::system()); }

    // Opens the popup at `coef` and answers it through `reponse`, then gives
    // what Msg_CoefPast returns.
    int16_t Ouvrir(int16_t coef, const std::function<void(ChoixCoefPast&)>& reponse, float cx = 6000,
                   float cy = 6000)
    {
        // The response is captured by reference; it stays valid because Msg_CoefPast returns
        // before Ouvrir does.
        afficheur.reponse = [&reponse](QDialog& d) { reponse(static_cast<ChoixCoefPast&>(d)); };
        return popup.Msg_CoefPast(coef, cx, cy);
    }

    // A drag with the left button from height y1 to y2 over a wheel, the
    // pointer first resting at y1 as it does before a press.
    static void Tirer(ChoixCoefPast& d, int molette, int y1, int y2)
    {
        BoiteImage* roue = d.Img[static_cast<std::size_t>(molette)];
        // A drag is measured from DernierY, so the pointer is first moved to y1. Otherwise a
        // height left from an earlier drag would be counted.
        Survoler(*roue, y1);
        QTest::mousePress(roue, Qt::LeftButton, {}, QPoint(5, y1));
        QTest::mouseMove(roue, QPoint(5, y2));
        QTest::mouseRelease(roue, Qt::LeftButton, {}, QPoint(5, y2));
    }

    static void Survoler(QWidget& widget, int y)
    {
        // A move event with no button held, built by hand and sent straight to the widget.
        QMouseEvent survol(QEvent::MouseMove, QPointF(5, y), widget.mapToGlobal(QPointF(5, y)), Qt::NoButton,
                           Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &survol);
    }

    static void Fermer(ChoixCoefPast& d) { QTest::mouseClick(d.BoutonOK, Qt::LeftButton); }

    Langue langue;
    VueCircuit vue;
    AfficheurModalProgramme afficheur;
    ChoixCoefPast popup{langue, vue, afficheur};
};

} // namespace

TEST_F(ChoixCoefPastTest, WheelsTurnOneStepPerEightPixelsUpwardAndKeepTheRest)
{
    const int16_t resultat = Ouvrir(1000, [](ChoixCoefPast& d) {
        EXPECT_EQ(d.Valeur->text(), "100.0%");
        // 20 pixels up on the tens wheel: two steps of 10, giving 1020, with 4 pixels kept.
        Tirer(d, Img10, 100, 80);
        EXPECT_EQ(d.Molettes.CoefCourant, 1020);
        EXPECT_EQ(d.Molettes.Cumul[Img10], 4);
        EXPECT_EQ(d.Valeur->text(), "102.0%");
        // 4 kept + 4 more make one step.
        Tirer(d, Img10, 80, 76);
        EXPECT_EQ(d.Molettes.CoefCourant, 1030);
        EXPECT_EQ(d.Molettes.Cumul[Img10], 0);
        // 20 pixels down on the units wheel: two steps of 1 down, giving 1028, with -4 kept.
        Tirer(d, Img1, 60, 80);
        EXPECT_EQ(d.Molettes.CoefCourant, 1028);
        EXPECT_EQ(d.Molettes.Cumul[Img1], -4);
        // Held, the wheel keeps the mouse: heights above the picture count.
        Tirer(d, Img100, 10, -30);
        EXPECT_EQ(d.Molettes.CoefCourant, 1528);
        Fermer(d);
    });
    EXPECT_EQ(resultat, 1528);
}

TEST_F(ChoixCoefPastTest, WheelStepsBeyondTheRangeAreLostWhole)
{
    Ouvrir(9995, [](ChoixCoefPast& d) {
        // 40 pixels up on the units wheel: five steps, bringing 9995 to the upper bound of 10000.
        Tirer(d, Img1, 100, 60);
        EXPECT_EQ(d.Molettes.CoefCourant, 10000);
        Tirer(d, Img1, 100, 92);
        EXPECT_EQ(d.Molettes.CoefCourant, 10000) << "at the top an upward drag does nothing";
        // 50 pixels up on the thousands wheel: six steps, every one refused at the top, with 2
        // pixels kept.
        Tirer(d, Img1000, 100, 50);
        EXPECT_EQ(d.Molettes.CoefCourant, 10000);
        EXPECT_EQ(d.Molettes.Cumul[Img1000], 2) << "the refused steps' pixels are spent";
        // 2 - 40 = -38 pixels: four steps of 1000 down, with -6 kept.
        Tirer(d, Img1000, 100, 140);
        EXPECT_EQ(d.Molettes.CoefCourant, 6000) << "2 pixels up left over, 40 down: four steps";
        EXPECT_EQ(d.Molettes.Cumul[Img1000], -6);
        Fermer(d);
    });
    Ouvrir(100, [](ChoixCoefPast& d) {
        Tirer(d, Img1, 50, 58);
        EXPECT_EQ(d.Molettes.CoefCourant, 100) << "at the bottom a downward drag does nothing";
        Fermer(d);
    });
}

TEST_F(ChoixCoefPastTest, OnlyALeftButtonDragTurnsAWheel)
{
    Ouvrir(1000, [](ChoixCoefPast& d) {
        BoiteImage* roue = d.Img[Img10];
        Survoler(*roue, 100);
        QTest::mousePress(roue, Qt::RightButton, {}, QPoint(5, 100));
        QTest::mouseMove(roue, QPoint(5, 60));
        QTest::mouseRelease(roue, Qt::RightButton, {}, QPoint(5, 60));
        EXPECT_EQ(d.Molettes.CoefCourant, 1000);
        // DernierY follows the pointer even when a button other than the left one is held.
        EXPECT_EQ(d.Molettes.DernierY[Img10], 60) << "every move is remembered";
        Survoler(*roue, 20);
        EXPECT_EQ(d.Molettes.CoefCourant, 1000) << "a move without a button only follows the pointer";
        Fermer(d);
    });
}

TEST_F(ChoixCoefPastTest, StepButtonsAreRefusedWholeOutsideTheRange)
{
    struct Cas {
        int16_t depart;
        int molette;
        bool monter;
        int16_t attendu;
    };
    // A step is taken only if its result stays within 100 to 10000. From 9950, +10 is taken but
    // +100 would give 10050 and is refused. From 50, +1000 gives 1050 and is taken, while +1 would
    // give 51, still below range, and is refused.
    const Cas cas[] = {
        {9950, Img1000, true, 9950}, {9950, Img100, true, 9950}, {9950, Img10, true, 9960},
        {9950, Img1, true, 9951},    {10000, Img1, true, 10000}, {100, Img1, false, 100},
        {101, Img1, false, 100},     {50, Img1000, true, 1050},  {50, Img1, true, 50},
        {1000, Img100, false, 900},
    };
    for (const Cas& c : cas) {
        const int16_t resultat = Ouvrir(c.depart, [&c](ChoixCoefPast& d) {
            QPushButton* bouton = (c.monter ? d.ButP : d.ButM)[static_cast<std::size_t>(c.molette)];
            QTest::mouseClick(bouton, Qt::LeftButton);
            Fermer(d);
        });
        EXPECT_EQ(resultat, c.attendu) << c.depart << " wheel " << c.molette << (c.monter ? " up" : " down");
    }
}

TEST_F(ChoixCoefPastTest, DoubleClickOnTheValueGoesBackToOneHundredPercent)
{
    // A double-click on the value gives 1000 from either bound.
    for (int16_t depart : {int16_t{100}, int16_t{1000}, int16_t{10000}}) {
        Ouvrir(depart, [](ChoixCoefPast& d) {
            QTest::mouseDClick(d.Valeur, Qt::LeftButton);
            EXPECT_EQ(d.Molettes.CoefCourant, 1000);
            EXPECT_EQ(d.Valeur->text(), "100.0%");
            Fermer(d);
        });
    }
}

TEST_F(ChoixCoefPastTest, TheLabelUsesTheSystemsDecimalSeparator)
{
    // French formatting gives a decimal comma: 95 tenths shows as "9,5%". The destructor restores
    // the system locale.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    Ouvrir(95, [](ChoixCoefPast& d) {
        EXPECT_EQ(d.Valeur->text(), "9,5%") << "a start value outside the range is shown unchanged";
        Fermer(d);
    });
}

TEST_F(ChoixCoefPastTest, OnlyOkReturnsTheNewValue)
{
    // Raises the value to 1100 with the hundreds plus button, then closes the popup the given way.
    auto changerPuis = [](std::function<void(ChoixCoefPast&)> fin) {
        return [fin](ChoixCoefPast& d) {
            QTest::mouseClick(d.ButP[Img100], Qt::LeftButton);
            fin(d);
        };
    };
    EXPECT_EQ(Ouvrir(1000, changerPuis([](ChoixCoefPast& d) { QTest::mouseClick(d.BoutonOK, Qt::LeftButton); })),
              1100);
    EXPECT_EQ(popup.Tag, "OK");
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(Ouvrir(1000, changerPuis([](ChoixCoefPast& d) {
                         QTest::mouseClick(d.BoutonAnnuler, Qt::LeftButton);
                     })),
              1000);
    EXPECT_EQ(popup.Tag, "");
    EXPECT_EQ(Ouvrir(1000, changerPuis([](ChoixCoefPast& d) { QTest::keyClick(&d, Qt::Key_Escape); })), 1000);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(Ouvrir(1000, changerPuis([](ChoixCoefPast& d) { QTest::keyClick(&d, Qt::Key_Return); })), 1100)
        << "Enter presses OK";
    EXPECT_EQ(Ouvrir(1000, changerPuis([](ChoixCoefPast& d) { d.close(); })), 1000) << "the close box cancels";
    EXPECT_FALSE(popup.isVisible());

    Ouvrir(2500, [](ChoixCoefPast& d) {
        EXPECT_EQ(d.Valeur->text(), "250.0%") << "each opening shows the value passed";
        Fermer(d);
    });
}

TEST_F(ChoixCoefPastTest, TheCloseBoxUnloadsTheWheelsMemory)
{
    Ouvrir(1000, [](ChoixCoefPast& d) {
        // 15 pixels up on the tens wheel: one step, giving 1010, with 7 pixels kept.
        Tirer(d, Img10, 100, 85);
        QTest::mouseClick(d.BoutonAnnuler, Qt::LeftButton);
    });
    EXPECT_EQ(popup.Molettes.Cumul[Img10], 7) << "hiding keeps the window loaded";
    EXPECT_EQ(popup.Molettes.DernierY[Img10], 85);
    // The close box, unlike Cancel, clears both wheel memories to 0.
    Ouvrir(1000, [](ChoixCoefPast& d) { d.close(); });
    EXPECT_EQ(popup.Molettes.Cumul[Img10], 0);
    EXPECT_EQ(popup.Molettes.DernierY[Img10], 0);
}

TEST_F(ChoixCoefPastTest, OpensCentredOnThePointButNeverLeftOfOrAboveTheScreen)
{
    // cx and cy are in and out: the popup, 3255 x 2955 in the units PixelsX and PixelsY convert,
    // is centred on the point given, and they come back as its corner.
    float cx = 6000, cy = 5000;
    afficheur.reponse = [](QDialog& d) { Fermer(static_cast<ChoixCoefPast&>(d)); };
    popup.Msg_CoefPast(1000, cx, cy);
    EXPECT_FLOAT_EQ(cx, 6000 - 3255 / 2.0);
    EXPECT_FLOAT_EQ(cy, 5000 - 2955 / 2.0);
    EXPECT_EQ(popup.pos(), QPoint(PixelsX(cx, popup), PixelsY(cy, popup)));

    // 100 - 1627.5 and 1400 - 1477.5 are both negative, so the corner is clamped to 0.
    cx = 100;
    cy = 1400;
    popup.Msg_CoefPast(1000, cx, cy);
    EXPECT_EQ(cx, 0);
    EXPECT_EQ(cy, 0);
    EXPECT_EQ(popup.pos(), QPoint(0, 0));
}

TEST_F(ChoixCoefPastTest, ThePreviewShowsThePadAtTheCoefficient)
{
    // Default pad: 80 mil across with a 26 mil hole, at 0.12 pixel per mil.
    Ouvrir(1000, [](ChoixCoefPast& d) {
        // At 0.12 pixel per mil the 80 mil pad is about 9.6 pixels across and its 26 mil hole
        // about 3.1. y is the upper pad's centre, y + 3 lies on the copper and y + 7 outside it.
        const ImageQt& image = d.Exemple->Image();
        const float x = image.ScaleWidth() / 2;
        const float y = 3 * image.ScaleHeight() / 8;
        const int64_t fond = image.Point(2, 2);
        EXPECT_EQ(image.Point(x, y), 0xFFFFFF) << "the hole";
        EXPECT_EQ(image.Point(x, y + 3), 0) << "the pad";
        EXPECT_EQ(image.Point(x, y + 7), fond);
        EXPECT_EQ(image.Point(x, 7 * image.ScaleHeight() / 8 + 3), 0) << "the pad at 100 %";
        // The thousands plus button gives 2000, which is 200 percent: the pad grows to about 19
        // pixels, so y + 7 falls on copper and y + 2 falls in the hole.
        QTest::mouseClick(d.ButP[Img1000], Qt::LeftButton);
        EXPECT_EQ(image.Point(x, y + 7), 0) << "twice the size";
        EXPECT_EQ(image.Point(x, y + 2), 0xFFFFFF);
        QTest::mouseDClick(d.Valeur, Qt::LeftButton);
        EXPECT_EQ(image.Point(x, y + 7), fond) << "drawn again on a clean picture";
        Fermer(d);
    });
}

TEST_F(ChoixCoefPastTest, EveryControlBearsItsName)
{
    for (const char* nom : {"Valeur", "Img1000", "Img100", "Img10", "Img1", "ButP1000", "ButM1000", "ButP100",
                            "ButM100", "ButP10", "ButM10", "ButP1", "ButM1", "Exemple", "BoutonAnnuler", "BoutonOK"})
        EXPECT_NE(popup.findChild<QWidget*>(nom), nullptr) << nom;
}

TEST_F(ChoixCoefPastTest, EveryWheelShowsTheRibbedCylinder)
{
    // Only the thousands wheel's picture is checked in detail; the other three must match it pixel
    // for pixel.
    const ImageQt& roue = popup.Img[Img1000]->Image();
    const int32_t w = roue.ScaleWidth(), h = roue.ScaleHeight();
    ASSERT_GT(h, 100);
    constexpr int64_t Nervure = 0x909090, Contour = 0x303030;
    // Nervure is the rib colour at the centre and Contour the outline at the left and right edges.
    EXPECT_EQ(roue.Point(w / 2, h / 2), Nervure) << "the rib at 0 degrees";
    EXPECT_EQ(roue.Point(0, h / 2), Contour);
    EXPECT_EQ(roue.Point(w - 1, h / 2), Contour);
    EXPECT_NE(roue.Point(w / 2, h / 2 + 2), Nervure) << "ribs are single lines";
    EXPECT_NE(roue.Point(w / 2, 0), Contour) << "nothing beyond the outline";
    for (int molette : {Img100, Img10, Img1})
        EXPECT_EQ(popup.Img[static_cast<std::size_t>(molette)]->Image().LireLignesPixels(), roue.LireLignesPixels());
}

TEST(ChoixCoefPastLangue, EnglishCaptionsAndTooltipsReachTheirControls)
{
    Langue anglais;
    ASSERT_TRUE(ChargerFichierLangue(anglais, std::filesystem::path(TOBRIK_PROGRAM_DIR) / "TobrikEN.LNG"));
    VueCircuit vue;
    AfficheurModalProgramme afficheur;
    ChoixCoefPast popup(anglais, vue, afficheur);
    // Its first use loads it, which translates it.
    float x = 6000, y = 5000;
    // The first opening loads the popup, which applies the English captions and tooltips.
    popup.Msg_CoefPast(1000, x, y);
    EXPECT_EQ(popup.windowTitle(), "Pad size coefficient");
    EXPECT_EQ(popup.Valeur->toolTip(), "Double-click here to set the coefficient back to 100%");
    EXPECT_EQ(popup.BoutonAnnuler->text(), "Cancel");
    EXPECT_EQ(popup.ButP[Img1000]->toolTip(), "+100");
    EXPECT_EQ(popup.ButM[Img1]->toolTip(), "-0.1") << "the last record of the section is applied";
    EXPECT_EQ(popup.Exemple->toolTip(), "Preview");
}
