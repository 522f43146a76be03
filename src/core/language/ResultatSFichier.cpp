/*
 * Turns the file chooser's final state into the path it returns. Open mode checks that the
 * composed path exists and is not a folder. Save mode adds the pattern's extension to a bare name
 * and asks before replacing a file. Folder mode returns the folder with a final slash.
 */
#include "core/language/ResultatSFichier.h"

#include "core/common/BoiteMessage.h"
#include "core/common/Texte.h"
#include "core/language/DemanderRemplacement.h"
#include "core/language/Langue.h"

#include <filesystem>

namespace {

bool FichierExiste(const std::string& chemin)
{
    std::error_code erreur;
    // Anything that exists and is not a folder counts as a file here, so open mode accepts
    // whatever this test passes.
    return std::filesystem::exists(chemin, erreur) && !std::filesystem::is_directory(chemin, erreur);
}

std::string CheminEnregistrement(std::string_view filtre, const ReponseSelectFile& reponse, const Langue& langue,
                                 BoiteMessage& boite)
{
    std::string chemin = ComposerChemin(reponse.dossier, reponse.nom);
    // Only the name's last part is searched for a dot, so "v1.2/plan" still receives the
    // extension.
    if (NomFichierSansChemin(reponse.nom, true).find('.') == std::string::npos)
        chemin += ExtensionFiltre(filtre);
    return DemanderRemplacement(chemin, langue, boite) ? chemin : std::string();
}

} // namespace

std::string ComposerChemin(std::string_view dossier, std::string_view nom)
{
    std::string chemin(dossier);
    // An empty folder gives "/" followed by the name. A folder that already ends in a slash keeps
    // just that one: "a/" and "x" give "a/x".
    if (chemin.empty() || chemin.back() != '/')
        chemin += '/';
    return chemin += nom;
}

std::string ExtensionFiltre(std::string_view filtre)
{
    if (filtre.size() < 4)
        return {};
    const std::string_view fin = filtre.substr(filtre.size() - 4);
    // "*.krb" gives ".krb". "*.*" is shorter than four characters, and ".k?b" holds a wildcard, so
    // both give nothing.
    if (fin[0] != '.' || fin.substr(1).find_first_of("*?;./\\") != std::string_view::npos)
        return {};
    return std::string(fin);
}

std::string ResultatSFichier(int16_t sorte, std::string_view filtre, const ReponseSelectFile& reponse,
                             const Langue& langue, BoiteMessage& boite)
{
    if (!reponse.ok)
        return {};
    switch (sorte) {
    case 1: {
        if (reponse.nom.empty())
            return {};
        std::string chemin = ComposerChemin(reponse.dossier, reponse.nom);
        return FichierExiste(chemin) ? chemin : std::string();
    }
    case 2:
        // An empty name in save mode returns empty before any question is asked.
        return reponse.nom.empty() ? std::string() : CheminEnregistrement(filtre, reponse, langue, boite);
    case 3:
        return ComposerChemin(reponse.dossier, "");
    default:
        return {};
    }
}
