#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// The whole content of a file, or nothing when it cannot be read.
std::optional<std::string> LireFichierEntier(const std::filesystem::path& chemin);

// Writes the bytes to a temporary file beside the target, flushes it and
// renames it over the target. Returns an empty code on success; on failure
// the target keeps its previous content and the temporary file is removed.
std::error_code EcrireFichierAtomique(const std::filesystem::path& cible, std::string_view octets);
