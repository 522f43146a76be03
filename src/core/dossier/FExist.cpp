/*
 * Tells whether a typed name exists, with a folder test that accepts any entry and a file test
 * that accepts only ordinary visible files.
 */
#include "core/dossier/FExist.h"

#include <filesystem>
#include <system_error>

bool FExist(const std::string& Nom, bool Dossier)
{
    if (Nom.empty() || Nom.find_first_of("?*") != std::string::npos)
        return false;
    const std::filesystem::path chemin(Nom);
    std::error_code erreur;
    if (Dossier)
        return std::filesystem::exists(chemin, erreur);
    if (!std::filesystem::is_regular_file(chemin, erreur))
        return false;
    // Only the last component is tested, so a hidden file is refused while a file inside a folder
    // whose name starts with "." passes.
    return !chemin.filename().string().starts_with('.');
}
