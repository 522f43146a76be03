#pragma once

#include "core/common/SortieFichier.h"

#include <filesystem>
#include <fstream>

// Writes beside the target under a temporary name and renames it over the
// target when done, so a failed or abandoned save leaves the target intact.
// A target that is a folder (or anything but a file) is refused before
// anything is written.
class FichierAtomique : public SortieFichier {
public:
    explicit FichierAtomique(const std::filesystem::path& cible);
    // Removes the temporary file unless the save was validated.
    ~FichierAtomique() override;
    FichierAtomique(const FichierAtomique&) = delete;
    FichierAtomique& operator=(const FichierAtomique&) = delete;

    // False when the temporary file could not be created.
    bool Ouvert() const { return Ouvert_; }

    bool Ecrire(const char* octets, size_t taille) override;
    bool Valider() override;

private:
    void Abandonner();

    std::filesystem::path Cible;
    std::filesystem::path Temporaire;
    std::ofstream Flux;
    bool Ouvert_ = false;
    bool EnCours = false;
};
