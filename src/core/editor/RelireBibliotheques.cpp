/*
 * Reloads component-type libraries over the loaded types and collects the names of the files read
 * into a report.
 */
#include "core/editor/RelireBibliotheques.h"

#include "core/documents/FichiersBibliotheques.h"
#include "core/documents/RelireFichierKRT.h"
#include "core/language/Langue.h"

#include <system_error>

std::string RelireBibliotheques(const std::filesystem::path& dossierProgramme,
                                const std::vector<NomFichierKRT>& Liste_KRT, Liste<TypeCompo>& types,
                                const Langue& langue, BoiteMessage& boite)
{
    std::string rapport = langue.MessageLangue("Tobrik", "ActuKRT");
    for (const std::filesystem::path& chemin : ListerFichiersKRT(dossierProgramme)) {
        RelireFichierKRT(chemin, types, true, langue, boite);
        rapport += chemin.filename().string() + "\r\n";
    }
    for (const NomFichierKRT& ajoute : Liste_KRT) {
        std::error_code erreur;
        // The error_code overload makes an unreadable path give false rather than throw, so such
        // an entry is skipped and left out of the report.
        if (!std::filesystem::is_regular_file(ajoute.Path, erreur))
            continue;
        RelireFichierKRT(ajoute.Path, types, true, langue, boite);
        rapport += ajoute.Path + "\r\n";
    }
    return rapport;
}
