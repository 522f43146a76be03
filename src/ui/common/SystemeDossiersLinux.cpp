/*
 * Answers the folder questions of SystemeDossiers on Linux. A folder's identity is its device and
 * inode numbers from stat(). A kernel pseudo file system is recognised by the type name of its
 * mount. The volumes are the mounts that Qt reports as valid and ready. Nothing is kept between
 * calls, so one shared instance serves every caller.
 */
#include "ui/common/SystemeDossiersLinux.h"

#include <QFile>
#include <QStorageInfo>
#include <QString>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <string_view>

std::optional<IdentiteDossier> SystemeDossiersLinux::Identifier(const std::filesystem::path& dossier)
{
    struct stat etat {};
    // A path that stat() cannot read, or that is not a directory, gives no identity; stat()
    // follows symbolic links, so a link to a folder has the identity of its target.
    if (stat(dossier.c_str(), &etat) != 0 || !S_ISDIR(etat.st_mode))
        return std::nullopt;
    return IdentiteDossier{static_cast<uint64_t>(etat.st_dev), static_cast<uint64_t>(etat.st_ino)};
}

bool SystemeDossiersLinux::SystemePseudo(const std::filesystem::path& dossier)
{
    static constexpr std::array<std::string_view, 22> pseudos{
        "proc",     "sysfs",     "devtmpfs",    "devpts",  "cgroup",   "cgroup2",   "securityfs", "debugfs",
        "tracefs",  "pstore",    "bpf",         "configfs", "fusectl", "mqueue",    "hugetlbfs",  "autofs",
        "binfmt_misc", "efivarfs", "selinuxfs", "rpc_pipefs", "nsfs", "fuse.gvfsd-fuse"};
    const QStorageInfo volume(QString::fromStdString(dossier.string()));
    const QByteArray type = volume.fileSystemType();
    // The type name is compared byte for byte with the list, so any name not in it, an empty one
    // included, counts as an ordinary file system.
    return std::find(pseudos.begin(), pseudos.end(), std::string_view(type.constData(), static_cast<size_t>(type.size()))) !=
           pseudos.end();
}

std::vector<std::filesystem::path> SystemeDossiersLinux::Volumes()
{
    std::vector<std::filesystem::path> volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady())
            volumes.emplace_back(QFile::encodeName(volume.rootPath()).toStdString());
    return volumes;
}

SystemeDossiers& SystemeDossiersDuPoste()
{
    // It keeps no state: one serves every window.
    static SystemeDossiersLinux poste;
    return poste;
}
