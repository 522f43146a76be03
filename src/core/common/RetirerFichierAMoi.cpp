/*
 * Deletes a path only when lstat shows a plain file of the effective user.
 */
#include "core/common/RetirerFichierAMoi.h"

#include <sys/stat.h>
#include <unistd.h>

void RetirerFichierAMoi(const std::filesystem::path& chemin)
{
    struct stat etat {};
    if (::lstat(chemin.c_str(), &etat) == 0 && S_ISREG(etat.st_mode) && etat.st_uid == ::geteuid())
        ::unlink(chemin.c_str());
}
