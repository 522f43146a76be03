#include "core/common/FichierAtomique.h"

#include "core/common/FichierDisque.h"

FichierAtomique::FichierAtomique(const std::filesystem::path& cible)
    : Cible(cible), Temporaire(FichierTemporaireDe(cible))
{
    std::error_code erreur;
    const auto etat = std::filesystem::status(Cible, erreur);
    if (etat.type() != std::filesystem::file_type::not_found && etat.type() != std::filesystem::file_type::regular)
        return;
    Flux.open(Temporaire, std::ios::binary | std::ios::trunc);
    Ouvert_ = EnCours = Flux.is_open();
}

FichierAtomique::~FichierAtomique()
{
    if (EnCours)
        Abandonner();
}

bool FichierAtomique::Ecrire(const char* octets, size_t taille)
{
    if (!EnCours)
        return false;
    Flux.write(octets, static_cast<std::streamsize>(taille));
    if (!Flux) {
        Abandonner();
        return false;
    }
    return true;
}

bool FichierAtomique::Valider()
{
    if (!EnCours)
        return false;
    Flux.flush();
    Flux.close();
    if (Flux.fail()) {
        Abandonner();
        return false;
    }
    EnCours = false;
    return !RemplacerParTemporaire(Temporaire, Cible, {});
}

void FichierAtomique::Abandonner()
{
    EnCours = false;
    if (Flux.is_open())
        Flux.close();
    std::error_code ignore;
    std::filesystem::remove(Temporaire, ignore);
}
