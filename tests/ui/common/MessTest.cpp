/*
 * Tests the message window Mess. Its text has "\r\n" shown as "\n". Copy and Escape both put the
 * whole text on the clipboard and leave the window open, while only OK hides it. The second test
 * checks that its captions and centring come from the language and work area as they stand when it
 * is first shown, not as they were when it was built.
 */
#include "core/common/RectangleTwips.h"
#include "core/language/Langue.h"
#include "ui/common/Mess.h"
#include "ui/common/Twips.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(Mess, CopierAndEscapeCopyTheWholeTextAndOnlyOkHides)
{
    const Langue langue;
    const RectangleTwips espace{0, 0, 15000, 12000};
    Mess fenetre{langue, espace};
    // The two lines are joined by "\r\n", and the check below expects a single "\n" between them,
    // both in the text box and on the clipboard.
    fenetre.DefinirTexte("R1 : type inconnu\r\nC2 : type inconnu");
    EXPECT_EQ(fenetre.Message->toPlainText(), "R1 : type inconnu\nC2 : type inconnu");
    fenetre.show();

    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(fenetre.Copier, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "R1 : type inconnu\nC2 : type inconnu");
    EXPECT_TRUE(fenetre.isVisible());

    // The clipboard is emptied first, so text found after Escape can only have come from Escape.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&fenetre, Qt::Key_Escape);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "R1 : type inconnu\nC2 : type inconnu");
    EXPECT_TRUE(fenetre.isVisible());

    QTest::mouseClick(fenetre.OK, Qt::LeftButton);
    EXPECT_FALSE(fenetre.isVisible());
}

// The main window makes its dialogs before start-up has read the screen
// area and loaded the language: the window translates and places itself when
// it is first shown.
TEST(Mess, TranslatesAndCentresItselfWithTheLanguageAndAreaOfItsFirstShowing)
{
    Langue langue;
    RectangleTwips espace{};
    Mess fenetre{langue, espace};

    // The area and language are filled only after the window is built, so these checks pass only
    // if the window reads them when it is shown.
    espace = {1500, 750, 9000, 7500};
    langue.TextesControles["Mess"] = {{"Copier", "Caption", "Copy", 0}};
    fenetre.show();
    EXPECT_EQ(fenetre.Copier->text(), "Copy");
    const QPoint centre = fenetre.frameGeometry().center();
    // Expected centre: x = 1500 + 9000 / 2 = 6000 twips and y = 750 + 7500 / 2 = 4500 twips,
    // turned into pixels; one pixel of rounding is allowed.
    EXPECT_LE(std::abs(centre.x() - PixelsX(1500 + 9000 / 2, fenetre)), 1) << centre.x();
    EXPECT_LE(std::abs(centre.y() - PixelsY(750 + 7500 / 2, fenetre)), 1) << centre.y();
}
