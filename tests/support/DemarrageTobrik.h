#pragma once

#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/Tobrik.h"
#include "ui/language/LNG_Choix.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// Starts the program with the command line's words; its exit no longer ends
// the test's process.
inline Tobrik& DemarrerTobrik(ApplicationTobrik& application, const std::vector<std::string>& mots)
{
    EXPECT_EQ(application.Demarrer(mots), SuiteProgramme::Continuer);
    Tobrik& tobrik = *application.FenetrePrincipale();
    tobrik.Sortie().Terminer = [] {};
    QCoreApplication::processEvents();
    return tobrik;
}

// Answers the language chooser of a first start with Cancel; false for any
// other dialog.
inline bool AnnulerChoixLangue(QDialog& dialogue)
{
    auto* choixLangue = qobject_cast<LNG_Choix*>(&dialogue);
    if (!choixLangue)
        return false;
    QTest::mouseClick(choixLangue->Cmd_Annuler, Qt::LeftButton);
    return true;
}
