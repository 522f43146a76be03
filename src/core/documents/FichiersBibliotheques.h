#pragma once

#include <filesystem>
#include <optional>
#include <vector>

// The built-in library "Tobrik.DAT" of a folder, its name matched without
// regard to case; nothing when the folder holds nothing of that name (or a
// link to nothing). Whatever else stands there is given, for its reader to
// refuse with its own reason.
std::optional<std::filesystem::path> CheminFichierDAT(const std::filesystem::path& dossier);

// The program's own built-in library, which it needs as shipped to start: a
// file named "Tobrik.DAT" in any case in the program's folder, or the file
// that the program loads as such, whatever path leads to it (a link).
bool EstFichierDATProgramme(const std::filesystem::path& chemin, const std::filesystem::path& dossierProgramme);

// The library files of a folder: the files whose extension is ".krt" in any
// case, in name order without regard to case. An unreadable folder has none.
std::vector<std::filesystem::path> ListerFichiersKRT(const std::filesystem::path& dossier);
