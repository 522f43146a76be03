/*
 * Reads each library of the program folder and keeps the names of those with at least one type
 * that a board component uses. The task bar counts libraries read, and the host yields after each
 * one.
 */
#include "core/dossier/BibliothequesUtilisees.h"

#include "core/common/CasseCp1252.h"
#include "core/documents/FichiersBibliotheques.h"
#include "core/documents/LireFichierKRT.h"
#include "core/dossier/HoteDossier.h"
#include "core/model/Composant.h"
#include "core/model/TypeCompo.h"

#include <algorithm>

namespace {

// A type matches a component when both category and ID compare equal without regard to case.
// any_of stops at the first match.
bool TypeUtilise(const TypeCompo& type, const Liste<Composant>& composants)
{
    return std::any_of(composants.begin(), composants.end(), [&](const auto& composant) {
        return EgalSansCasse(composant->typec->Categ, type.Categ) && EgalSansCasse(composant->typec->ID, type.ID);
    });
}

} // namespace

std::vector<std::string> BibliothequesUtilisees(const Liste<Composant>& composants,
                                                const std::filesystem::path& dossierProgramme, const Langue& langue,
                                                BoiteMessage& boite, HoteDossier& hote)
{
    const std::vector<std::filesystem::path> fichiers = ListerFichiersKRT(dossierProgramme);
    // The count is cast to int because the host's progress calls take int.
    const int nombre = static_cast<int>(fichiers.size());
    hote.ProgressionTache(0, nombre);
    std::vector<std::string> utilisees;
    for (int i = 0; i < nombre; ++i) {
        Liste<TypeCompo> types;
        LireFichierKRT(fichiers[i], types, true, langue, boite);
        // Any used type is enough to keep the library, so each name is added at most once. A
        // library that yields no types is skipped.
        if (std::any_of(types.begin(), types.end(), [&](const auto& type) { return TypeUtilise(*type, composants); }))
            utilisees.push_back(fichiers[i].filename().string());
        // Reported after the read, so the bar reaches nombre of nombre when the last library is
        // done.
        hote.ProgressionTache(i + 1, nombre);
        hote.Ceder();
    }
    return utilisees;
}
