#pragma once

#include "support/AfficheurModalProgramme.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/Tobrik.h"
#include "ui/language/LNG_Choix.h"

#include <QAction>
#include <QListWidget>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

#include <utility>

// Changes the running program's language to `nom` through its chooser, as
// a user does from the main window's menu; any other dialog shown on the way
// is hidden unanswered.
inline void ChangerLangue(ApplicationTobrik& application, AfficheurModalProgramme& afficheur, const QString& nom)
{
    const auto reponse = std::exchange(afficheur.reponse, [&nom](QDialog& dialogue) {
        auto* choix = qobject_cast<LNG_Choix*>(&dialogue);
        if (!choix) {
            dialogue.hide();
            return;
        }
        choix->Liste_LNG->setCurrentItem(choix->Liste_LNG->findItems(nom, Qt::MatchExactly).value(0));
        QTest::mouseClick(choix->Cmd_OK, Qt::LeftButton);
    });
    application.FenetrePrincipale()->findChild<QAction*>("Menu_LangueChanger")->trigger();
    afficheur.reponse = reponse;
    EXPECT_EQ(application.langue.NomLangue(), nom.toStdString());
}
