#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

// A fresh folder for one test, removed with everything in it at the end.
class DossierTemporaire {
public:
    DossierTemporaire()
    {
        std::random_device alea;
        chemin_ = std::filesystem::temp_directory_path() / ("tobrik-test-" + std::to_string(alea()) + std::to_string(alea()));
        std::filesystem::create_directories(chemin_);
    }
    ~DossierTemporaire()
    {
        std::error_code ignoree;
        std::filesystem::remove_all(chemin_, ignoree);
    }
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    const std::filesystem::path& Chemin() const { return chemin_; }

    // Writes the bytes as they stand and returns the file's path.
    std::filesystem::path Ecrire(const std::string& nom, std::string_view octets) const
    {
        const std::filesystem::path fichier = chemin_ / nom;
        std::ofstream(fichier, std::ios::binary).write(octets.data(), static_cast<std::streamsize>(octets.size()));
        return fichier;
    }

    // A file of `taille` bytes that starts with `debut`, the rest zeros,
    // taking no room on the disk.
    std::filesystem::path EcrireCreux(const std::string& nom, std::string_view debut, uintmax_t taille) const
    {
        const std::filesystem::path fichier = Ecrire(nom, debut);
        std::filesystem::resize_file(fichier, taille);
        return fichier;
    }

    // Copies a fixture into the folder under the given name.
    std::filesystem::path Copier(const std::filesystem::path& source, const std::string& nom) const
    {
        const std::filesystem::path fichier = chemin_ / nom;
        std::filesystem::copy_file(source, fichier);
        return fichier;
    }

private:
    std::filesystem::path chemin_;
};
