#include "ui/common/BoiteMessageQt.h"

#include <QMessageBox>

ReponseMessage BoiteMessageQt::Afficher(const std::string& texte, const std::string& titre, BoutonsMessage boutons)
{
    const QString texteQt = QString::fromStdString(texte);
    const QString titreQt = QString::fromStdString(titre);
    switch (boutons) {
    case BoutonsMessage::OuiNon:
        return QMessageBox::question(parent_, titreQt, texteQt, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes
                   ? ReponseMessage::Oui
                   : ReponseMessage::Non;
    case BoutonsMessage::OKAnnuler:
        return QMessageBox::information(parent_, titreQt, texteQt, QMessageBox::Ok | QMessageBox::Cancel) ==
                       QMessageBox::Ok
                   ? ReponseMessage::OK
                   : ReponseMessage::Annuler;
    case BoutonsMessage::OK:
        break;
    }
    QMessageBox::information(parent_, titreQt, texteQt);
    return ReponseMessage::OK;
}
