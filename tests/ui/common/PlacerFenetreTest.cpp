/*
 * Tests PlacerFenetre, which places a window in an area given in twips. The tests use modes 0, 1
 * and 2 for the second argument. A window of fixed size keeps its size, with mode 1 putting its
 * frame's top-left on the area's and mode 2 its frame's bottom-right on the area's. A sizable
 * window under mode 0 has its frame fill the whole area. A maximised window, or an area holding
 * NaN or a negative size, leaves the window as it was, and a window placed before it has a frame
 * is placed again once it has one.
 */
#include "ui/common/PlacerFenetre.h"
#include "ui/common/Twips.h"

#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

#include <limits>

TEST(PlacerFenetre, MovesAFixedWindowAndSizesASizableOne)
{
    QDialog fixe;
    fixe.setFixedSize(300, 200);
    fixe.show();
    const RectangleTwips espace{1500, 750, 9000, 6000};
    // Mode 1 puts the frame's top-left on the area's corner, 1500 by 750 twips, and the 300 by 200
    // size stays.
    PlacerFenetre(fixe, 1, 0, 0, espace);
    EXPECT_EQ(fixe.frameGeometry().topLeft(), QPoint(PixelsX(1500, fixe), PixelsY(750, fixe)));
    EXPECT_EQ(fixe.size(), QSize(300, 200));

    QDialog sizable;
    sizable.show();
    // RectanglePixels converts the whole area; mode 0 makes the frame geometry, not the inside,
    // equal to it.
    PlacerFenetre(sizable, 0, 0, 0, espace);
    EXPECT_EQ(sizable.frameGeometry(), RectanglePixels(espace, sizable)) << "fills the area, frame included";
}

TEST(PlacerFenetre, AMaximisedWindowOrAnImpossibleAreaLeavesTheWindowWhereItIs)
{
    QDialog maximisee;
    maximisee.showMaximized();
    const QRect avant = maximisee.geometry();
    PlacerFenetre(maximisee, 0, 0, 0, {0, 0, 3000, 3000});
    EXPECT_EQ(maximisee.geometry(), avant);

    QDialog fenetre;
    fenetre.setGeometry(10, 20, 300, 200);
    fenetre.show();
    const QRect place = fenetre.geometry();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN coordinate and, on the next line, a negative width are each refused, so the geometry
    // stays where it was.
    PlacerFenetre(fenetre, 0, 0, 0, {nan, 0, 3000, 3000});
    PlacerFenetre(fenetre, 0, 0, 0, {0, 0, -5, 3000});
    EXPECT_EQ(fenetre.geometry(), place);
}

// Before its first showing a window has no frame yet: it is placed again once
// it has one, so that the frame, not the inside, fills the area or stands at
// its corner.
TEST(PlacerFenetre, AWindowPlacedBeforeItIsFramedIsPlacedAgainOnceItIs)
{
    const RectangleTwips espace{1500, 750, 9000, 6000};
    QDialog sizable;
    // Placed before show, while the window has no frame yet.
    PlacerFenetre(sizable, 0, 0, 0, espace);
    sizable.show();
    const QRect zone = RectanglePixels(espace, sizable);
    // Polled for up to 2000 ms because the second placement waits for the frame, which only exists
    // after showing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sizable.frameGeometry() == zone; }, 2000))
        << sizable.frameGeometry().x() << "," << sizable.frameGeometry().y() << " "
        << sizable.frameGeometry().width() << "x" << sizable.frameGeometry().height();

    QDialog fixe;
    fixe.setFixedSize(300, 200);
    // Mode 2 on a fixed window: its frame's bottom-right is expected on the area's bottom-right.
    PlacerFenetre(fixe, 2, 0, 0, espace);
    fixe.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fixe.frameGeometry().bottomRight() == zone.bottomRight(); }, 2000))
        << "bottom-right corner of the frame on the area's";
}
