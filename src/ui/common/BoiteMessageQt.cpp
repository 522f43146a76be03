#include "ui/common/BoiteMessageQt.h"

#include <QMessageBox>

namespace {

QMessageBox::StandardButtons BoutonsQt(BoutonsMessage boutons)
{
    switch (boutons) {
    case BoutonsMessage::OuiNon:
        return QMessageBox::Yes | QMessageBox::No;
    case BoutonsMessage::OKAnnuler:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case BoutonsMessage::OK:
        break;
    }
    return QMessageBox::Ok;
}

} // namespace

std::unique_ptr<QMessageBox> BoiteMessageQt::Construire(const std::string& texte, const std::string& titre,
                                                        BoutonsMessage boutons, IconeMessage icone) const
{
    const QMessageBox::Icon iconeQt =
        icone == IconeMessage::Information ? QMessageBox::Information : QMessageBox::NoIcon;
    return std::make_unique<QMessageBox>(iconeQt, QString::fromStdString(titre), QString::fromStdString(texte),
                                         BoutonsQt(boutons), parent_);
}

ReponseMessage BoiteMessageQt::Afficher(const std::string& texte, const std::string& titre, BoutonsMessage boutons,
                                        IconeMessage icone)
{
    const int reponse = Construire(texte, titre, boutons, icone)->exec();
    switch (boutons) {
    case BoutonsMessage::OuiNon:
        return reponse == QMessageBox::Yes ? ReponseMessage::Oui : ReponseMessage::Non;
    case BoutonsMessage::OKAnnuler:
        return reponse == QMessageBox::Ok ? ReponseMessage::OK : ReponseMessage::Annuler;
    case BoutonsMessage::OK:
        break;
    }
    return ReponseMessage::OK;
}
