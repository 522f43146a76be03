/*
 * Looks up a name inside a folder: first as given, then by scanning the folder's entries with a
 * case-blind comparison.
 */
#include "core/common/FichierSansCasse.h"

#include "core/common/CasseCp1252.h"

std::filesystem::path TrouverFichierSansCasse(const std::filesystem::path& dossier, std::string_view nom)
{
    // Refusing these keeps the result a direct child of dossier, whereas ".." or "a/b" would reach
    // above it or below it.
    if (nom.empty() || nom == "." || nom == ".." || nom.find_first_of("/\\") != std::string_view::npos)
        return {};
    const std::filesystem::path exact = dossier / std::filesystem::path(std::string(nom));
    std::error_code erreur;
    // An error while checking counts as absent and leads to the scan.
    if (std::filesystem::exists(exact, erreur))
        return exact;
    // A folder that cannot be opened, or an error during the scan, ends the loop and falls back to
    // the exact path.
    for (std::filesystem::directory_iterator entree(dossier, erreur), fin; !erreur && entree != fin;
         entree.increment(erreur))
        if (EgalSansCasse(entree->path().filename().string(), nom))
            return entree->path();
    return exact;
}
