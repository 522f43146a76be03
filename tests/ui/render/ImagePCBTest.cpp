/*
 * Exercises the ImagePCB widget on screen. Its buffer follows the widget's size, and whatever is
 * drawn into the buffer is what a grab of the widget shows. Mouse presses and releases come out as
 * signals. The guide lines invert only the shown pixels and leave the buffer untouched. Each test
 * waits for the window to be exposed, and short waits let queued paints run before the widget is
 * grabbed.
 */
#include "core/render/RedessinerCircuit.h"
#include "support/EtatVueEditeur.h"
#include "ui/common/ImagePCB.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(ImagePCB, ShowsItsBufferAndRepaintsOnRefresh)
{
    ImagePCB widget;
    QSignalSpy taille(&widget, &ImagePCB::TailleChangee);
    widget.resize(320, 200);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    // Only a lower bound is checked, so showing and resizing may report the size more than once.
    EXPECT_GE(taille.count(), 1);
    EXPECT_EQ(widget.Tampon().ScaleWidth(), 320);
    EXPECT_EQ(widget.Tampon().ScaleHeight(), 200);
    EXPECT_EQ(widget.Tampon().DrawMode(), SurfaceDessin::ModeNonXor);

    // The view drawn into the buffer reaches the screen at the next paint.
    EtatVueEditeur etat;
    etat.Vue.LargeurImage = 321;
    etat.Vue.HauteurImage = 201;
    RedessinerCircuit(etat.Fenetre(3000, 2000), widget.Tampon());
    // The wait lets the repaint that follows the drawing run before the grab.
    QTest::qWait(50);
    const QImage montre = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(montre.size(), widget.Tampon().Image().size());
    EXPECT_EQ(montre, widget.Tampon().Image());
    EXPECT_EQ(montre.pixel(0, 0), qRgb(0, 0, 0)); // a grid dot on the board point (3000, 2000)

    // A larger widget keeps what was drawn, in the corner it was drawn in.
    const QRgb coin = widget.Tampon().Image().pixel(5, 5);
    widget.resize(400, 260);
    QTest::qWait(20);
    EXPECT_EQ(widget.Tampon().ScaleWidth(), 400);
    // The pixel read before the resize is unchanged after it, so growing keeps the old content at
    // the top left.
    EXPECT_EQ(widget.Tampon().Image().pixel(5, 5), coin);
}

TEST(ImagePCB, ForwardsTheMouse)
{
    ImagePCB widget;
    widget.resize(100, 100);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    QSignalSpy bas(&widget, &ImagePCB::MouseDown), haut(&widget, &ImagePCB::MouseUp);
    QTest::mousePress(&widget, Qt::LeftButton, Qt::ShiftModifier, QPoint(12, 34));
    QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(12, 34));
    ASSERT_EQ(bas.count(), 1);
    EXPECT_EQ(bas[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    // The modifiers are those held at the press, Shift here, not those given at the release.
    EXPECT_EQ(bas[0][1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    // The position arrives as a floating point that equals the pressed point.
    EXPECT_EQ(bas[0][2].toPointF(), QPointF(12, 34));
    EXPECT_EQ(haut.count(), 1);
}

TEST(ImagePCB, GuidesInvertTheScreenAndLeaveTheBufferAlone)
{
    ImagePCB widget;
    widget.resize(60, 40);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    widget.Tampon().DrawMode(SurfaceDessin::ModeCopie);
    // Columns 0 to 29 of the 60 are filled with one colour, so the guides cross both the filled
    // part and the rest.
    widget.Tampon().BoitePleine(0, 0, 29, 39, 0x0000FF);
    const QImage avant = widget.Tampon().Image().copy();

    widget.PlacerGuides(10, 20);
    widget.MontrerGuides(true);
    QTest::qWait(20);
    const QImage montre = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Showing the guides must leave the buffer exactly as the copy taken before.
    EXPECT_EQ(widget.Tampon().Image(), avant);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            const QRgb fond = avant.pixel(x, y) & 0xFFFFFF;
            // The crossing is inverted twice.
            const bool inverse = (x == 10) != (y == 20);
            // Inverting flips the 24 colour bits, so white 0xFFFFFF is shown as 0x000000.
            ASSERT_EQ(montre.pixel(x, y) & 0xFFFFFF, inverse ? ~fond & 0xFFFFFF : fond) << x << "," << y;
        }

    // Moved, then hidden: the screen is the buffer again.
    widget.PlacerGuides(50, 5);
    widget.MontrerGuides(false);
    QTest::qWait(20);
    EXPECT_EQ(widget.grab().toImage().convertToFormat(QImage::Format_RGB32), avant);
}
