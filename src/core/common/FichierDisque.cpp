#include "core/common/FichierDisque.h"

#include <fstream>
#include <iterator>

std::optional<std::string> LireFichierEntier(const std::filesystem::path& chemin)
{
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier)
        return std::nullopt;
    std::string octets((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
    if (fichier.bad())
        return std::nullopt;
    return octets;
}

std::error_code EcrireFichierAtomique(const std::filesystem::path& cible, std::string_view octets)
{
    std::filesystem::path temporaire = cible;
    temporaire += ".tmp~";
    std::error_code erreur;
    {
        std::ofstream fichier(temporaire, std::ios::binary | std::ios::trunc);
        if (fichier) {
            fichier.write(octets.data(), static_cast<std::streamsize>(octets.size()));
            fichier.flush();
        }
        if (!fichier)
            erreur = std::make_error_code(std::errc::io_error);
        fichier.close();
        if (!erreur && fichier.fail())
            erreur = std::make_error_code(std::errc::io_error);
    }
    if (!erreur)
        std::filesystem::rename(temporaire, cible, erreur);
    if (erreur) {
        std::error_code ignore;
        std::filesystem::remove(temporaire, ignore);
    }
    return erreur;
}
