#include "core/common/RectangleTwips.h"
#include "core/language/Langue.h"
#include "ui/common/Mess.h"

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
    fenetre.DefinirTexte("R1 : type inconnu\r\nC2 : type inconnu");
    EXPECT_EQ(fenetre.Message->toPlainText(), "R1 : type inconnu\nC2 : type inconnu");
    fenetre.show();

    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(fenetre.Copier, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "R1 : type inconnu\nC2 : type inconnu");
    EXPECT_TRUE(fenetre.isVisible());

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&fenetre, Qt::Key_Escape);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "R1 : type inconnu\nC2 : type inconnu");
    EXPECT_TRUE(fenetre.isVisible());

    QTest::mouseClick(fenetre.OK, Qt::LeftButton);
    EXPECT_FALSE(fenetre.isVisible());
}
