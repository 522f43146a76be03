#pragma once

#include "ui/common/FenetreRecherche.h"

// The search for libraries holding a type of a given ID and category;
// "Ouvrir avec Tobrik" adds the library to those loaded.
class GestionnaireKRT : public FenetreRecherche {
    Q_OBJECT
public:
    GestionnaireKRT(const ServicesFenetres& services, ActionChemin ajouterBibliotheque, QWidget* parent = nullptr);

    QCheckBox* ChkID;
    QCheckBox* ChkCategorie;

protected:
    void ExaminerFichier(const std::filesystem::path& chemin) override;
};
