#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// Users that a test stages a shared folder with: the user who saves (as
// CommeUtilisateurOrdinaire runs it) and another one, who may have put
// anything in a folder they both may write. Only the superuser can give
// files to them.
inline constexpr uid_t UtilisateurOrdinaire = 65534;
inline constexpr uid_t AutreUtilisateur = 4242;

// A symbolic link `lien` to `vers` that belongs to `proprietaire`.
inline void LienDe(uid_t proprietaire, const std::filesystem::path& vers, const std::filesystem::path& lien)
{
    std::filesystem::create_symlink(vers, lien);
    EXPECT_EQ(::lchown(lien.c_str(), proprietaire, proprietaire), 0) << lien;
}

// A folder with the sticky bit that every user may write, such as the
// system's temporary folder; its owner is this process's user.
inline std::filesystem::path DossierPartage(const std::filesystem::path& chemin)
{
    std::filesystem::create_directory(chemin);
    std::filesystem::permissions(chemin, std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    return chemin;
}

// A folder of `proprietaire` that only that user may write, with a file of
// that user in it that the test expects never to change.
inline std::filesystem::path DossierDe(uid_t proprietaire, const std::filesystem::path& chemin)
{
    std::filesystem::create_directory(chemin);
    EXPECT_EQ(::chown(chemin.c_str(), proprietaire, proprietaire), 0) << chemin;
    const std::filesystem::path victime = chemin / "victime.txt";
    std::ofstream(victime) << "victime";
    EXPECT_EQ(::chown(victime.c_str(), proprietaire, proprietaire), 0) << victime;
    return chemin;
}
