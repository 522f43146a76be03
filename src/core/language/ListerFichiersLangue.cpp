#include "core/language/ListerFichiersLangue.h"

#include "core/common/FichierDisque.h"
#include "core/common/CasseCp1252.h"
#include "core/common/LecteurItems.h"
#include "core/language/EnteteLangue.h"

#include <algorithm>
#include <utility>

namespace fs = std::filesystem;

std::vector<FichierLangue> ListerFichiersLangue(const fs::path& dossier, std::string_view signature)
{
    std::vector<fs::path> chemins;
    std::error_code erreur;
    for (fs::directory_iterator entree(dossier, erreur), fin; !erreur && entree != fin; entree.increment(erreur)) {
        // A file that cannot be examined is left out; the listing goes on.
        std::error_code inexaminable;
        if (EgalSansCasse(entree->path().extension().string(), ".LNG") && entree->is_regular_file(inexaminable))
            chemins.push_back(entree->path());
    }
    // A folder listing has no order of its own on every system; the name order
    // makes the chooser's list the same from one start to the next.
    std::sort(chemins.begin(), chemins.end());

    std::vector<FichierLangue> fichiers;
    for (const fs::path& chemin : chemins) {
        ContenuFichier debut = LireDebutFichier(chemin, LimiteEnteteFichier);
        if (debut.Issue != IssueFichier::Lu)
            continue;
        LecteurItems lecteur(std::move(debut.Octets));
        std::optional<EnteteLangue> entete = LireEnteteLangue(lecteur);
        if (entete && entete->Signature == signature)
            fichiers.push_back({std::move(entete->NomLangue), chemin});
    }
    return fichiers;
}
