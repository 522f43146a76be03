#pragma once

#include "ui/common/FenetreRecherche.h"

// The search for circuit documents by their circuit information and file
// date; "Ouvrir avec Tobrik" opens the document in the main window.
class Gestionnaire : public FenetreRecherche {
    Q_OBJECT
public:
    Gestionnaire(const ServicesFenetres& services, ActionChemin ouvrirDocument, QWidget* parent = nullptr);

    QCheckBox* ChkOrganisation;
    QCheckBox* ChkAuteur;
    QCheckBox* ChkProjet;
    QCheckBox* ChkCarte;

protected:
    void ExaminerFichier(const std::filesystem::path& chemin) override;
    // By project and board, without regard to case.
    void TrierResultats() override;
};
