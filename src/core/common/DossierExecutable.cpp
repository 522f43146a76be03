/*
 * Finds the running program's folder through the /proc/self/exe link. A failed read or a relative
 * target gives nothing.
 */
#include "core/common/DossierExecutable.h"

std::optional<std::filesystem::path> DossierExecutable()
{
    std::error_code erreur;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", erreur);
    if (erreur || !executable.is_absolute())
        return std::nullopt;
    return executable.parent_path();
}
