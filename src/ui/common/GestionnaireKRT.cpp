/*
 * Sets up the search window for .krt libraries, with an ID criterion, a category criterion and
 * three result columns. Both criteria go into the read limit and into the examination of the
 * file's start. A file is listed only when that scan retains it and its date passes the filter.
 */
#include "ui/common/GestionnaireKRT.h"

#include "core/documents/ExamenFichier.h"
#include "ui/common/LigneFichierTrouve.h"

#include <QCheckBox>

#include <utility>

// 0 is passed where Gestionnaire passes MotN: it is the index of MotN among this window's three
// columns.
GestionnaireKRT::GestionnaireKRT(const ServicesFenetres& services, ActionChemin ajouterBibliotheque, QWidget* parent)
    : FenetreRecherche(services, "GestionnaireKRT", "Gestionnaire de fichiers KRT", "*.krt",
                       {{"ChkID", "ID", "TxtID", "ChkI_ME"}, {"ChkCategorie", "Catégorie", "TxtCategorie", "ChkC_ME"}},
                       {"Si vous ne précisez aucun critère, tous les fichiers *.KRT seront recherchés.",
                        "Le fichier KRT doit contenir un type de composant dont l'ID et la catégorie sont..."},
                       {"MotN", "MotDF", "MotT"}, 0, std::move(ajouterBibliotheque), parent)
{
    ChkID = findChild<QCheckBox*>("ChkID");
    ChkCategorie = findChild<QCheckBox*>("ChkCategorie");
    Form_Load();
}

void GestionnaireKRT::ExaminerFichier(const std::filesystem::path& chemin)
{
    const CritereTexte id = Critere(0);
    const CritereTexte categ = Critere(1);
    // The read limit depends on the criteria, so the same two values feed the limit and the
    // examination.
    const IssueExamen issue = ExaminerFichierParDebut(chemin, "KRT", LimiteDebutBibliotheque(id, categ), [&](std::string octets) {
        return ExaminerDebutBibliotheque(std::move(octets), id, categ);
    });
    // Only the file's own cells are shown; the matching type is not.
    if (issue == IssueExamen::Retenu && DateRetenue(chemin))
        AjouterLigne(LigneFichierTrouve(chemin), chemin);
}
