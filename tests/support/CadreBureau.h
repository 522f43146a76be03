#pragma once

#include "ui/common/AttenteCadre.h"

#include <QApplication>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

// What the window-placement checks under a window manager share.

inline std::string Texte(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// The frame once the window manager has framed the window and the program
// has placed it: the first frame that stays the same for a quarter second.
inline QRect CadreFinal(QWidget& fenetre)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return AttenteCadre::CadreConnu(fenetre); }, 5000))
        << fenetre.objectName().toStdString() << " never framed";
    QRect cadre = AttenteCadre::Cadre(fenetre);
    for (int stable = 0, essais = 0; stable < 5 && essais < 100; ++essais) {
        QTest::qWait(50);
        const QRect maintenant = AttenteCadre::Cadre(fenetre);
        stable = maintenant == cadre ? stable + 1 : 0;
        cadre = maintenant;
    }
    return cadre;
}

inline QWidget* FenetreVisible(const char* nom)
{
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (fenetre->isVisible() && fenetre->objectName() == nom)
            return fenetre;
    return nullptr;
}
