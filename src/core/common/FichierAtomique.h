#pragma once

#include "core/common/RemplacementFichier.h"
#include "core/common/SortieFichier.h"

#include <filesystem>
#include <fstream>

// Writes beside the target under a temporary name and renames it over the
// target when done, so a failed or abandoned save leaves the target intact.
// A target that RemplacementFichier refuses (anything but a file, a file the
// user may not write) is refused before anything is written.
class FichierAtomique : public SortieFichier {
public:
    explicit FichierAtomique(const std::filesystem::path& cible);
    FichierAtomique(const FichierAtomique&) = delete;
    FichierAtomique& operator=(const FichierAtomique&) = delete;

    // False when the target was refused or the temporary file could not be
    // created.
    bool Ouvert() const { return Ouvert_; }

    bool Ecrire(const char* octets, size_t taille) override;
    bool Valider() override;

private:
    void Abandonner();

    RemplacementFichier Remplacement;
    std::ofstream Flux;
    bool Ouvert_ = false;
    bool EnCours = false;
};
