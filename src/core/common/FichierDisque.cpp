#include "core/common/FichierDisque.h"

#include "core/common/FichierAtomique.h"

#include <algorithm>
#include <array>
#include <exception>
#include <fstream>
#include <utility>

ContenuFichier LireFichier(const std::filesystem::path& chemin)
{
    return LireDebutFichier(chemin, std::string::npos);
}

ContenuFichier LireDebutFichier(const std::filesystem::path& chemin, size_t limite)
{
    std::error_code erreur;
    const std::filesystem::file_status etat = std::filesystem::status(chemin, erreur);
    if (etat.type() == std::filesystem::file_type::not_found)
        return {IssueFichier::Absent, {}};
    // A folder on the way that may not be searched, a loop of links.
    if (erreur)
        return {IssueFichier::Illisible, {}};
    if (etat.type() != std::filesystem::file_type::regular)
        return {IssueFichier::PasUnFichier, {}};
    try {
        std::ifstream fichier(chemin, std::ios::binary);
        if (!fichier)
            return {IssueFichier::Illisible, {}};
        // istream::read turns a failing read of the system into badbit; an
        // iterator over the buffer would let the library's exception out.
        std::string octets;
        std::array<char, 65536> tampon;
        while (octets.size() < limite &&
               (fichier.read(tampon.data(), static_cast<std::streamsize>(std::min(tampon.size(), limite - octets.size()))) ||
                fichier.gcount() > 0))
            octets.append(tampon.data(), static_cast<size_t>(fichier.gcount()));
        if (fichier.bad())
            return {IssueFichier::Illisible, {}};
        return {IssueFichier::Lu, std::move(octets)};
    } catch (const std::exception&) {
        // A file larger than the memory can hold.
        return {IssueFichier::Illisible, {}};
    }
}

std::optional<std::string> LireFichierEntier(const std::filesystem::path& chemin)
{
    ContenuFichier contenu = LireFichier(chemin);
    if (contenu.Issue != IssueFichier::Lu)
        return std::nullopt;
    return std::move(contenu.Octets);
}

std::error_code EcrireFichierAtomique(const std::filesystem::path& cible, std::string_view octets)
{
    FichierAtomique fichier(cible);
    if (fichier.Ecrire(octets.data(), octets.size()))
        fichier.Valider();
    return fichier.Erreur();
}
