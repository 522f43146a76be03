#pragma once

#include <cstdint>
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

// The name taken when that one is already taken (another user may have put
// anything there in a shared folder): the process number is followed by "-"
// and `alea` in 16 hexadecimal digits, a part nobody can guess ahead. Within
// the same 255 bytes.
std::string NomTemporaire(std::string_view nomCible, long processus, uint64_t alea);

// The process number that a file name of either form carries for the target
// `nomCible`; nothing for any other name.
std::optional<long> ProcessusDuTemporaire(std::string_view nom, std::string_view nomCible);

// Removes, beside `cible`, the temporaries of that target left by processes
// that no longer run (a save cut off by a crash) or by this process itself
// (which writes one save at a time). Only this user's own plain files of that
// pattern: a link, a folder, a pipe, a file of another user (who may have put
// it there in a shared folder), another target's temporary or another
// running copy's are left as they are.
void RetirerTemporairesAbandonnes(const std::filesystem::path& cible);
