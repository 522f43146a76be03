#pragma once

#include <filesystem>
#include <optional>

// The folder of the running executable, as the file system's bytes: the
// program's files lie there whatever its name, which need not be valid UTF-8
// (a folder named on a Latin-1 system, a stray byte). Nothing when the system
// does not tell.
std::optional<std::filesystem::path> DossierExecutable();
