/*
 * Lays the four mouse-mode buttons of BoutonsModeSouris out 40 pixels apart in a shown window. The
 * tests check each button's object name and tooltip, and that Afficher(n) presses only button n,
 * each button drawing exactly the ImageModeSouris picture for its state. They also check that any
 * mouse button emits MouseDown with the button's index without changing which button is pressed. A
 * standalone test checks that ImageModeSouris gives eight different pictures drawn only in a fixed
 * eight-colour palette.
 */
#include "ui/editor/BoutonsModeSouris.h"
#include "ui/editor/ImageModeSouris.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <set>

namespace {

class BoutonsModeSourisTest : public ::testing::Test {
protected:
    BoutonsModeSourisTest()
    {
        // Spaced so the buttons do not overlap and each simulated click lands on its own button.
        for (std::size_t i = 0; i < boutons.size(); ++i)
            boutons[i]->move(40 * static_cast<int>(i), 0);
        // Shown so that grab() renders the buttons as they appear on screen.
        fenetre.show();
    }

    QWidget fenetre;
    BoutonsModeSouris boutons{&fenetre};
};

} // namespace

TEST_F(BoutonsModeSourisTest, ElementsAreNamedWithTheirModesTooltip)
{
    const char* infos[] = {"Sélection multiple", "Pointeur - Modifier un élement", "Placer un composant",
                           "Tracer une piste"};
    for (std::size_t i = 0; i < boutons.size(); ++i) {
        auto* bouton = fenetre.findChild<BoutonModeSouris*>(QString("ImModeSouris(%1)").arg(i));
        ASSERT_EQ(bouton, boutons[i]);
        EXPECT_EQ(bouton->Mode(), static_cast<int16_t>(i));
        EXPECT_EQ(bouton->toolTip(), QString::fromUtf8(infos[i]));
    }
}

TEST_F(BoutonsModeSourisTest, OnlyTheCurrentModesButtonShowsPressed)
{
    boutons.Afficher(2);
    for (std::size_t i = 0; i < boutons.size(); ++i) {
        const bool enfonce = i == 2;
        EXPECT_EQ(boutons[i]->Enfonce(), enfonce) << i;
        // Converted to RGB32 to match the format ImageModeSouris is compared in.
        const QImage vue = boutons[i]->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(vue, ImageModeSouris(static_cast<int16_t>(i), enfonce, boutons[i]->size())) << i;
    }
    boutons.Afficher(0);
    EXPECT_TRUE(boutons[0]->Enfonce());
    EXPECT_FALSE(boutons[2]->Enfonce());
}

TEST_F(BoutonsModeSourisTest, AnyMouseButtonReportsTheIndexAndChangesNothing)
{
    boutons.Afficher(0);
    QSignalSpy appui(&boutons, &BoutonsModeSouris::MouseDown);
    QTest::mousePress(boutons[3], Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(boutons[3], Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseClick(boutons[1], Qt::LeftButton, {}, QPoint(5, 5));
    // The right press and release on button 3 count once and the left click on button 1 once.
    ASSERT_EQ(appui.count(), 2);
    EXPECT_EQ(appui[0][0].value<int16_t>(), 3);
    EXPECT_EQ(appui[1][0].value<int16_t>(), 1);
    EXPECT_TRUE(boutons[0]->Enfonce()) << "the main window decides whether the mode changes";
    EXPECT_FALSE(boutons[3]->Enfonce());
}

TEST(ImageModeSouris, FourDistinctSignsRaisedAndPressedWithoutAntialiasing)
{
    const QSize taille(31, 31);
    // Any pixel outside these eight colours would be a blended edge.
    const std::set<QRgb> palette{qRgb(212, 208, 200), qRgb(236, 234, 230), qRgb(255, 255, 255), qRgb(128, 128, 128),
                                 qRgb(64, 64, 64),    qRgb(0, 0, 0),       qRgb(0, 128, 255),   qRgb(255, 0, 0)};
    std::vector<QImage> vues;
    for (int16_t mode = 0; mode < 4; ++mode) {
        for (bool enfonce : {false, true}) {
            const QImage image = ImageModeSouris(mode, enfonce, taille);
            EXPECT_EQ(image.size(), taille);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    ASSERT_TRUE(palette.count(image.pixel(x, y))) << mode << " " << x << "," << y;
            // Each picture is compared with all earlier ones, so all eight pictures differ
            // pairwise.
            for (const QImage& autre : vues)
                EXPECT_NE(image, autre) << mode << (enfonce ? " pressed" : " raised");
            vues.push_back(image);
        }
    }
}
