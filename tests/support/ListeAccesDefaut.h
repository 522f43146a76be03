#pragma once

#include <sys/xattr.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>

// Gives `dossier` a default access list of the three base entries (owner,
// group, others, each as rwx bits), as `setfacl -d` would: a new file made in
// it takes those bits, masked by the mode it is made with, in place of the
// file-creation mask. The system's error when the file system has no access
// lists.
inline std::error_code DonnerListeAccesDefaut(const std::filesystem::path& dossier, uint16_t proprietaire,
                                              uint16_t groupe, uint16_t autres)
{
    // The system's stored form: a version, then tag, permissions and id.
    struct Entree {
        uint16_t Balise;
        uint16_t Droits;
        uint32_t Id;
    };
    struct {
        uint32_t Version = 2;
        Entree Entrees[3];
    } liste;
    constexpr uint32_t sansId = 0xffffffff;
    liste.Entrees[0] = {0x01, proprietaire, sansId};
    liste.Entrees[1] = {0x04, groupe, sansId};
    liste.Entrees[2] = {0x20, autres, sansId};
    if (::setxattr(dossier.c_str(), "system.posix_acl_default", &liste, sizeof liste, 0) != 0)
        return {errno, std::generic_category()};
    return {};
}
