#pragma once

#include "core/common/BoiteMessage.h"

class QWidget;

// The program's message boxes, shown over `parent` when one is given.
class BoiteMessageQt : public BoiteMessage {
public:
    explicit BoiteMessageQt(QWidget* parent = nullptr) : parent_(parent) {}

    ReponseMessage Afficher(const std::string& texte, const std::string& titre, BoutonsMessage boutons) override;

private:
    QWidget* parent_;
};
