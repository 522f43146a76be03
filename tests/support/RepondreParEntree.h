#pragma once

#include "support/BoiteMessageEnregistree.h"
#include "ui/common/BoiteMessageQt.h"

#include <QMessageBox>
#include <QTest>

#include <memory>

// A recorded box answered as a user pressing Enter answers it: the program's
// own box is shown and its default button decides.
inline ReponseMessage RepondreParEntree(const BoiteMessageEnregistree::Appel& appel)
{
    const std::unique_ptr<QMessageBox> boite =
        BoiteMessageQt().Preparer(appel.texte, appel.titre, appel.boutons, appel.icone);
    boite->show();
    QTest::keyClick(boite.get(), Qt::Key_Return);
    return BoiteMessageQt::Reponse(appel.boutons, *boite);
}
