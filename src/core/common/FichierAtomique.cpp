#include "core/common/FichierAtomique.h"

#include "core/common/ErreurSysteme.h"

#include <cerrno>
#include <unistd.h>

namespace {

constexpr size_t TailleTampon = 1 << 16;

} // namespace

FichierAtomique::FichierAtomique(const std::filesystem::path& cible) : Remplacement(cible)
{
    if (!Remplacement.Possible()) {
        Erreur_ = Remplacement.Refus();
        return;
    }
    Descripteur = Remplacement.OuvrirTemporaire();
    if (Descripteur < 0) {
        Erreur_ = ErreurSysteme();
        Remplacement.Abandonner();
        return;
    }
    Tampon.reserve(TailleTampon);
    Ouvert_ = EnCours = true;
}

FichierAtomique::~FichierAtomique() { Fermer(); }

bool FichierAtomique::Ecrire(const char* octets, size_t taille)
{
    if (!EnCours)
        return false;
    if (Tampon.size() + taille > TailleTampon && !Vider())
        return false;
    if (taille >= TailleTampon)
        return EcrireDirect(octets, taille);
    Tampon.insert(Tampon.end(), octets, octets + taille);
    return true;
}

bool FichierAtomique::Valider()
{
    if (!EnCours || !Vider())
        return false;
    EnCours = false;
    const int descripteur = Descripteur;
    Descripteur = -1;
    // A file system that stores late (over a network, under a quota) may
    // report the failed write only here.
    if (::close(descripteur) != 0) {
        Echouer(ErreurSysteme());
        return false;
    }
    Erreur_ = Remplacement.Remplacer();
    return !Erreur_;
}

bool FichierAtomique::Vider()
{
    const bool ecrit = EcrireDirect(Tampon.data(), Tampon.size());
    Tampon.clear();
    return ecrit;
}

bool FichierAtomique::EcrireDirect(const char* octets, size_t taille)
{
    while (taille > 0) {
        const ssize_t ecrits = ::write(Descripteur, octets, taille);
        if (ecrits < 0 && errno == EINTR)
            continue;
        if (ecrits <= 0) {
            Echouer(ecrits < 0 ? ErreurSysteme() : std::make_error_code(std::errc::io_error));
            return false;
        }
        octets += ecrits;
        taille -= static_cast<size_t>(ecrits);
    }
    return true;
}

void FichierAtomique::Echouer(std::error_code erreur)
{
    Erreur_ = erreur;
    EnCours = false;
    Fermer();
    Remplacement.Abandonner();
}

void FichierAtomique::Fermer()
{
    if (Descripteur >= 0)
        ::close(Descripteur);
    Descripteur = -1;
}
