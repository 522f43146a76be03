#pragma once

#include "ui/common/AttenteCadre.h"

#include <QApplication>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <utility>

// What the window-placement checks under a window manager share.

inline std::string Texte(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// What `lire` gives once the window manager has settled: the first value
// that stays the same for a quarter second (five seconds at most).
template <class Lecture>
auto ValeurStable(Lecture lire)
{
    auto valeur = lire();
    for (int stable = 0, essais = 0; stable < 5 && essais < 100; ++essais) {
        QTest::qWait(50);
        auto maintenant = lire();
        stable = maintenant == valeur ? stable + 1 : 0;
        valeur = std::move(maintenant);
    }
    return valeur;
}

// The frame once the window manager has framed the window and the program
// has placed it.
inline QRect CadreFinal(QWidget& fenetre)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return AttenteCadre::CadreConnu(fenetre); }, 5000))
        << fenetre.objectName().toStdString() << " never framed";
    return ValeurStable([&] { return AttenteCadre::Cadre(fenetre); });
}

inline QWidget* FenetreVisible(const char* nom)
{
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (fenetre->isVisible() && fenetre->objectName() == nom)
            return fenetre;
    return nullptr;
}
