/*
 * Gives a test a folder of its own under the system temp directory, named from two random draws,
 * and removes the folder with its contents when the object is destroyed. Ecrire and Copier put
 * files in that folder, and FixtureBibliotheque builds the path of a library in the test data.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

// A fresh folder for one test, removed with everything in it afterwards.
class DossierTemporaire {
public:
    DossierTemporaire()
    {
        std::random_device alea;
        chemin_ = std::filesystem::temp_directory_path() /
                  ("tobrik-test-" + std::to_string(alea()) + "-" + std::to_string(alea()));
        std::filesystem::create_directories(chemin_);
    }
    ~DossierTemporaire()
    {
        // The error_code form of remove_all keeps the destructor from throwing when removal fails.
        std::error_code ignore;
        std::filesystem::remove_all(chemin_, ignore);
    }
    // No copies: two objects would each remove the same folder.
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    const std::filesystem::path& Chemin() const { return chemin_; }

    // Writes the bytes as they stand into a file of the folder.
    std::filesystem::path Ecrire(const std::string& nom, std::string_view octets) const
    {
        const auto fichier = chemin_ / nom;
        // Binary mode, so the bytes land with no line-end translation.
        std::ofstream(fichier, std::ios::binary).write(octets.data(), static_cast<std::streamsize>(octets.size()));
        return fichier;
    }

    std::filesystem::path Copier(const std::filesystem::path& source, const std::string& nom) const
    {
        const auto fichier = chemin_ / nom;
        // copy_file without options fails if the name already exists in the folder.
        std::filesystem::copy_file(source, fichier);
        return fichier;
    }

private:
    std::filesystem::path chemin_;
};

inline std::filesystem::path FixtureBibliotheque(const std::string& nom)
{
    return std::filesystem::path(TOBRIK_TEST_DATA_DIR) / "bibliotheques" / nom;
}
