#pragma once

#include "core/common/BoiteMessage.h"

#include <memory>

class QMessageBox;
class QWidget;

// The program's message boxes, shown over `parent` when one is given.
class BoiteMessageQt : public BoiteMessage {
public:
    explicit BoiteMessageQt(QWidget* parent = nullptr) : parent_(parent) {}

    ReponseMessage Afficher(const std::string& texte, const std::string& titre, BoutonsMessage boutons,
                            IconeMessage icone) override;

    // The box that Afficher shows, with its buttons, its default one and its
    // icon, not yet shown.
    std::unique_ptr<QMessageBox> Preparer(const std::string& texte, const std::string& titre,
                                          BoutonsMessage boutons,
                                          IconeMessage icone = IconeMessage::Aucune) const;

    // The answer of a prepared box by the button clicked in it; a question
    // closed another way answers No, an OK / Cancel box Cancel.
    static ReponseMessage Reponse(BoutonsMessage boutons, const QMessageBox& boite);

private:
    QWidget* parent_;
};
