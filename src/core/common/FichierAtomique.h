#pragma once

#include "core/common/RemplacementFichier.h"
#include "core/common/SortieFichier.h"

#include <filesystem>
#include <vector>

// Writes beside the target under a temporary name and renames it over the
// target when done, so a failed or abandoned save leaves the target intact.
// A target that RemplacementFichier refuses (anything but a file, a file the
// user may not write) is refused before anything is written.
class FichierAtomique : public SortieFichier {
public:
    explicit FichierAtomique(const std::filesystem::path& cible);
    ~FichierAtomique() override;
    FichierAtomique(const FichierAtomique&) = delete;
    FichierAtomique& operator=(const FichierAtomique&) = delete;

    // False when the target was refused or the temporary file could not be
    // created; Erreur says why.
    bool Ouvert() const { return Ouvert_; }

    bool Ecrire(const char* octets, size_t taille) override;
    bool Valider() override;
    std::error_code Erreur() const override { return Erreur_; }

private:
    bool Vider();
    bool EcrireDirect(const char* octets, size_t taille);
    void Echouer(std::error_code erreur);

    RemplacementFichier Remplacement;
    // Small writes gather here so that a picture written row by row or a
    // header field by field costs few calls to the system.
    std::vector<char> Tampon;
    std::error_code Erreur_;
    bool Ouvert_ = false;
    bool EnCours = false;
};
