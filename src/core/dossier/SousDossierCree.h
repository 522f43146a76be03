#pragma once

#include <filesystem>

// The sub-folder that a run makes for its dossier. Unless the run keeps it,
// it is removed at the end if it is still empty, so that a run refused or
// failed after making it leaves no empty folder behind; a folder that holds
// anything, or that the run did not make, stays.
class SousDossierCree {
public:
    SousDossierCree() = default;
    ~SousDossierCree();
    SousDossierCree(const SousDossierCree&) = delete;
    SousDossierCree& operator=(const SousDossierCree&) = delete;

    // Makes the folder. Throws EchecDossier when it cannot be made.
    void Creer(const std::filesystem::path& dossier);
    bool Cree() const { return !Chemin_.empty(); }
    // The dossier is complete: the folder stays whatever it holds.
    void Garder() { Chemin_.clear(); }

private:
    std::filesystem::path Chemin_;
};
