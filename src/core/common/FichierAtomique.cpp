/*
 * Buffers a save in memory and feeds it to the temporary file that RemplacementFichier opens;
 * Valider then puts that file in place of the target. Ecrire does nothing unless the constructor
 * opened the file. Writes gather in Tampon up to 65536 bytes and are flushed in order, and Valider
 * flushes the rest before asking for the replacement. The first write failure records its reason,
 * refuses every later write and abandons the replacement.
 */
#include "core/common/FichierAtomique.h"

#include "core/common/EcrireDescripteur.h"
#include "core/common/ErreurSysteme.h"

namespace {

constexpr size_t TailleTampon = 1 << 16;

} // namespace

FichierAtomique::FichierAtomique(const std::filesystem::path& cible) : Remplacement(cible)
{
    if (!Remplacement.Possible()) {
        Erreur_ = Remplacement.Refus();
        return;
    }
    // errno is read before Abandonner, whose own calls could overwrite it.
    if (Remplacement.OuvrirTemporaire() < 0) {
        Erreur_ = ErreurSysteme();
        Remplacement.Abandonner();
        return;
    }
    Tampon.reserve(TailleTampon);
    Ouvert_ = EnCours = true;
}

FichierAtomique::~FichierAtomique() = default;

bool FichierAtomique::Ecrire(const char* octets, size_t taille)
{
    if (!EnCours)
        return false;
    // The buffer is flushed first so bytes reach the file in order. Example: 60000 bytes held plus
    // a 10000-byte write exceeds 65536, so the 60000 go out and the 10000 are buffered.
    if (Tampon.size() + taille > TailleTampon && !Vider())
        return false;
    // A write at least as large as the buffer goes straight to the file rather than being copied
    // in.
    if (taille >= TailleTampon)
        return EcrireDirect(octets, taille);
    Tampon.insert(Tampon.end(), octets, octets + taille);
    return true;
}

bool FichierAtomique::Valider()
{
    if (!EnCours || !Vider())
        return false;
    // Cleared before replacing, so no write can follow, whatever Remplacer returns.
    EnCours = false;
    Erreur_ = Remplacement.Remplacer();
    return !Erreur_;
}

bool FichierAtomique::Vider()
{
    const bool ecrit = EcrireDirect(Tampon.data(), Tampon.size());
    // Emptied even on failure; a failure has already ended the save through Echouer.
    Tampon.clear();
    return ecrit;
}

bool FichierAtomique::EcrireDirect(const char* octets, size_t taille)
{
    if (const std::error_code erreur = EcrireDescripteur(Remplacement.Descripteur(), octets, taille)) {
        Echouer(erreur);
        return false;
    }
    return true;
}

void FichierAtomique::Echouer(std::error_code erreur)
{
    Erreur_ = erreur;
    EnCours = false;
    Remplacement.Abandonner();
}
