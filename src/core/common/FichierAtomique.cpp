#include "core/common/FichierAtomique.h"

FichierAtomique::FichierAtomique(const std::filesystem::path& cible) : Remplacement(cible)
{
    if (!Remplacement.Possible())
        return;
    Flux.open(Remplacement.Temporaire(), std::ios::binary | std::ios::trunc);
    Ouvert_ = EnCours = Flux.is_open();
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
    return !Remplacement.Remplacer();
}

void FichierAtomique::Abandonner()
{
    EnCours = false;
    if (Flux.is_open())
        Flux.close();
    Remplacement.Abandonner();
}
