#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

// A folder's identity on the system: its device and inode, the same for
// every path that reaches it (a bind mount, a volume mounted twice).
struct IdentiteDossier {
    uint64_t Peripherique = 0;
    uint64_t Noeud = 0;

    auto operator<=>(const IdentiteDossier&) const = default;
};

// What the disk searches and the drive lists ask of the system about its
// folders beyond what the standard library tells.
class SystemeDossiers {
public:
    virtual ~SystemeDossiers() = default;
    // Nothing when the folder cannot be reached.
    virtual std::optional<IdentiteDossier> Identifier(const std::filesystem::path& dossier) = 0;
    // A file system of the kernel's (proc, sysfs, devtmpfs...), whose
    // entries are no files of the user's and may never end.
    virtual bool SystemePseudo(const std::filesystem::path& dossier) = 0;
    // The folders that the mounted volumes ready for reading are mounted on.
    virtual std::vector<std::filesystem::path> Volumes() = 0;
};
