/*
 * Shows a message box modally and turns the button clicked into a ReponseMessage. Preparer builds
 * the box from the set of buttons and the icon. Afficher attaches the box, runs it, and hands it
 * to Reponse, which reads the button clicked.
 */
#include "ui/common/BoiteMessageQt.h"

#include "ui/common/RattacherFenetre.h"

#include <QMessageBox>

ReponseMessage BoiteMessageQt::Afficher(const std::string& texte, const std::string& titre, BoutonsMessage boutons,
                                        IconeMessage icone)
{
    // The box is freed on return, after Reponse has read it.
    const std::unique_ptr<QMessageBox> boite = Preparer(texte, titre, boutons, icone);
    RattacherModal(*boite);
    boite->exec();
    return Reponse(boutons, *boite);
}

std::unique_ptr<QMessageBox> BoiteMessageQt::Preparer(const std::string& texte, const std::string& titre,
                                                      BoutonsMessage boutons, IconeMessage icone) const
{
    auto boite = std::make_unique<QMessageBox>(parent_);
    boite->setWindowTitle(QString::fromStdString(titre));
    boite->setText(QString::fromStdString(texte));
    // Every icon other than Information shows no icon.
    boite->setIcon(icone == IconeMessage::Information ? QMessageBox::Information : QMessageBox::NoIcon);
    switch (boutons) {
    case BoutonsMessage::OK:
        boite->setStandardButtons(QMessageBox::Ok);
        break;
    case BoutonsMessage::OKAnnulerDefautAnnuler:
        boite->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        // Cancel is the default, so pressing Enter does not confirm.
        boite->setDefaultButton(QMessageBox::Cancel);
        break;
    case BoutonsMessage::OuiNon:
    case BoutonsMessage::OuiNonDefautNon:
        boite->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // OuiNon defaults to Yes, OuiNonDefautNon to No.
        boite->setDefaultButton(boutons == BoutonsMessage::OuiNon ? QMessageBox::Yes : QMessageBox::No);
        break;
    }
    return boite;
}

ReponseMessage BoiteMessageQt::Reponse(BoutonsMessage boutons, const QMessageBox& boite)
{
    // Anything other than Ok or Yes, including NoButton, falls to Annuler or Non below.
    const QMessageBox::StandardButton clique = boite.standardButton(boite.clickedButton());
    switch (boutons) {
    case BoutonsMessage::OK:
        break;
    case BoutonsMessage::OKAnnulerDefautAnnuler:
        return clique == QMessageBox::Ok ? ReponseMessage::OK : ReponseMessage::Annuler;
    case BoutonsMessage::OuiNon:
    case BoutonsMessage::OuiNonDefautNon:
        return clique == QMessageBox::Yes ? ReponseMessage::Oui : ReponseMessage::Non;
    }
    // A box with OK alone always answers OK.
    return ReponseMessage::OK;
}
