#pragma once

#include <filesystem>
#include <string_view>

// The kind of a library file's header, chosen from its path: "DAT" when the
// path ends with "Tobrik.DAT" in any case (the built-in library's name),
// "KRT" otherwise. The writer and every reader use this one rule, so that any
// file the type editor saves reads back, whatever its name.
std::string_view SorteBibliotheque(const std::filesystem::path& chemin);
