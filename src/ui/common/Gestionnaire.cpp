/*
 * Sets up the generic search window for .krb circuit documents, with four text criteria and nine
 * result columns. ExaminerFichierParDebut reads the start of each file and passes the bytes to
 * ExaminerDebutDocument, whose issue decides whether the file is kept. A kept file's circuit
 * information must then meet every criterion and the date filter before a row is added. Results
 * are sorted by project, then by board.
 */
#include "ui/common/Gestionnaire.h"

#include "core/documents/ExamenFichier.h"
#include "ui/common/LigneFichierTrouve.h"
#include "ui/common/TriResultats.h"

#include <QCheckBox>
#include <QTableWidget>

#include <utility>

namespace {

// The result columns, in the order of the names given to the base. MotN is also given to the base
// as a column index, and MotP and MotC are the sort keys.
enum Colonne { MotO, MotA, MotP, MotC, MotV, MotD, MotN, MotDF, MotT };

} // namespace

Gestionnaire::Gestionnaire(const ServicesFenetres& services, ActionChemin ouvrirDocument, QWidget* parent)
    : FenetreRecherche(services, "Gestionnaire", "Gestionnaire de fichiers Tobrik", "*.krb",
                       {{"ChkOrganisation", "Organisation", "TxtOrganisation", "ChkO_ME"},
                        {"ChkAuteur", "Auteur", "TxtAuteur", "ChkA_ME"},
                        {"ChkProjet", "Projet", "TxtProjet", "ChkP_ME"},
                        {"ChkCarte", "Carte", "TxtCarte", "ChkC_ME"}},
                       {"Si vous ne précisez aucun critère, tous les fichiers *.KRB seront recherchés."},
                       {"MotO", "MotA", "MotP", "MotC", "MotV", "MotD", "MotN", "MotDF", "MotT"}, MotN,
                       std::move(ouvrirDocument), parent)
{
    // The boxes are found by the object names given in the criteria list above.
    ChkOrganisation = findChild<QCheckBox*>("ChkOrganisation");
    ChkAuteur = findChild<QCheckBox*>("ChkAuteur");
    ChkProjet = findChild<QCheckBox*>("ChkProjet");
    ChkCarte = findChild<QCheckBox*>("ChkCarte");
    Form_Load();
}

void Gestionnaire::ExaminerFichier(const std::filesystem::path& chemin)
{
    ExamenDocument examen;
    // The lambda keeps the whole parse in examen, so the circuit information is still available
    // after the scan. Only the issue goes back to the scanner.
    const IssueExamen issue = ExaminerFichierParDebut(chemin, "KRB", LimiteDebutDocument, [&examen](std::string octets) {
        examen = ExaminerDebutDocument(std::move(octets));
        return examen.Issue;
    });
    if (issue != IssueExamen::Retenu)
        return;
    const InfosCircuit& infos = examen.Infos;
    // Critere indices follow the criteria list: 0 organisation, 1 author, 2 project, 3 board.
    // Because || short-circuits, the file date is checked only when every text criterion passes.
    if (!CritereSatisfait(Critere(0), infos.Organisation) || !CritereSatisfait(Critere(1), infos.Auteur) ||
        !CritereSatisfait(Critere(2), infos.Projet) || !CritereSatisfait(Critere(3), infos.Carte) ||
        !DateRetenue(chemin))
        return;
    auto texte = [](const std::string& champ) { return QString::fromStdString(champ); };
    // The first six cells fill MotO to MotD. The version cell joins the circuit version and the
    // format version, for example "2.1 (KRB v3)". LigneFichierTrouve supplies the cells that
    // follow.
    AjouterLigne(QStringList{texte(infos.Organisation), texte(infos.Auteur), texte(infos.Projet), texte(infos.Carte),
                             texte(infos.Version) + " (KRB v" + QString::number(examen.Version) + ")",
                             texte(infos.Datee)} +
                     LigneFichierTrouve(chemin),
                 chemin);
}

void Gestionnaire::TrierResultats() { TrierResultatsGrille(*Grille, MotP, MotC); }
