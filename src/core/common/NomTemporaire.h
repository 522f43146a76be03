#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The name of the temporary file that a process writes before it replaces
// the file `nomCible` of the same folder: "." + the target's name +
// ".tobrik-" + the process number + ".tmp". Hidden, and marked as the
// program's own, so that no user's file bears it. Never longer than the 255
// bytes that a file name may take: a target's name too long to be held
// whole is held by its beginning and a fingerprint of the whole name.
std::string NomTemporaire(std::string_view nomCible, long processus);

// The process number that a file name of this pattern carries for the target
// `nomCible`; nothing for any other name.
std::optional<long> ProcessusDuTemporaire(std::string_view nom, std::string_view nomCible);

// Removes, beside `cible`, the temporaries of that target left by processes
// that no longer run (a save cut off by a crash) or by this process itself
// (which writes one save at a time). Files and links of that pattern only:
// a folder, another target's temporary or another running copy's are left.
void RetirerTemporairesAbandonnes(const std::filesystem::path& cible);
