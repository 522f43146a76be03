/*
 * Locates library files: the built-in "Tobrik.DAT" of a folder by case-insensitive name, a test of
 * whether a path is the program's own built-in library, and the sorted list of a folder's ".krt"
 * files. Filesystem errors are caught in error codes and count as absence rather than being
 * thrown.
 */
#include "core/documents/FichiersBibliotheques.h"

#include "core/common/FichierSansCasse.h"
#include "core/common/CasseCp1252.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace {

// The regular files of a folder (symbolic links followed) whose name passes
// `garder`.
template <class Filtre>
std::vector<std::filesystem::path> FichiersDuDossier(const std::filesystem::path& dossier, Filtre garder)
{
    std::vector<std::filesystem::path> fichiers;
    std::error_code erreur;
    // Stops at the first error, whether opening or advancing, keeping the files found before it.
    for (std::filesystem::directory_iterator it(dossier, erreur), fin; !erreur && it != fin; it.increment(erreur)) {
        std::error_code ignore;
        // An entry whose type cannot be determined counts as not regular and is skipped.
        if (it->is_regular_file(ignore) && garder(it->path().filename().string()))
            fichiers.push_back(it->path());
    }
    return fichiers;
}

} // namespace

std::optional<std::filesystem::path> CheminFichierDAT(const std::filesystem::path& dossier)
{
    const std::filesystem::path chemin = TrouverFichierSansCasse(dossier, "Tobrik.DAT");
    // Anything else of that name (a folder, a pipe, a device) is there: its
    // reader says what it is, rather than calling it missing.
    std::error_code erreur;
    if (!std::filesystem::exists(chemin, erreur))
        return std::nullopt;
    return chemin;
}

bool EstFichierDATProgramme(const std::filesystem::path& chemin, const std::filesystem::path& dossierProgramme)
{
    std::error_code erreur;
    // A bare file name has no parent, so its folder is taken as the current one.
    const std::filesystem::path dossier = chemin.has_parent_path() ? chemin.parent_path() : ".";
    // First case: the name matches in any case and its folder is the program's folder, reached by
    // whatever path.
    if (EgalSansCasse(chemin.filename().string(), "Tobrik.DAT") &&
        std::filesystem::equivalent(dossier, dossierProgramme, erreur))
        return true;
    // Otherwise the path may lead by another name, such as a link, to the file found as the
    // built-in library.
    const std::optional<std::filesystem::path> integre = CheminFichierDAT(dossierProgramme);
    return integre && std::filesystem::equivalent(chemin, *integre, erreur);
}

std::vector<std::filesystem::path> ListerFichiersKRT(const std::filesystem::path& dossier)
{
    auto fichiers = FichiersDuDossier(dossier, [](const std::string& nom) {
        // More than four characters, so a file named just ".krt" is not listed.
        return nom.size() > 4 && EgalSansCasse(std::string_view(nom).substr(nom.size() - 4), ".krt");
    });
    std::sort(fichiers.begin(), fichiers.end(), [](const auto& a, const auto& b) {
        const int ordre = ComparerSansCasse(a.filename().string(), b.filename().string());
        // Names equal without regard to case fall back to comparing whole paths, so the order is
        // strict and the same every time.
        return ordre != 0 ? ordre < 0 : a < b;
    });
    return fichiers;
}
