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

    // The box that Afficher shows, made but not shown.
    std::unique_ptr<QMessageBox> Construire(const std::string& texte, const std::string& titre,
                                            BoutonsMessage boutons, IconeMessage icone) const;

private:
    QWidget* parent_;
};
