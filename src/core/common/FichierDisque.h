#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// How reading a whole file went.
enum class IssueFichier {
    Lu,
    Absent,       // nothing of that name, or a link to nothing
    PasUnFichier, // a folder, a device, a pipe or a socket: refused without being opened
    Illisible,    // a file that could not be opened or read to its end (no access, a read error)
};

struct ContenuFichier {
    IssueFichier Issue = IssueFichier::Absent;
    // The whole content when Issue is Lu, empty otherwise.
    std::string Octets;
};

// Reads a whole regular file (links followed). Anything else is refused before
// it is opened, so that a pipe never blocks and a device such as /dev/zero is
// never read without end. Never throws.
ContenuFichier LireFichier(const std::filesystem::path& chemin);

// The same, but no more than the first `limite` bytes: a file longer than
// that gives exactly `limite` bytes.
ContenuFichier LireDebutFichier(const std::filesystem::path& chemin, size_t limite);

// The whole content of a file, or nothing when it cannot be read, whatever the
// reason.
std::optional<std::string> LireFichierEntier(const std::filesystem::path& chemin);

// Writes the bytes to a temporary file beside the target, flushes it to the
// disk and renames it over the target (RemplacementFichier says how links,
// permissions and read-only files are treated). Returns an empty code on
// success; on failure the system's reason (no space left, permission denied,
// is a directory, too many levels of links...), the target keeping its
// previous content and the temporary file removed.
std::error_code EcrireFichierAtomique(const std::filesystem::path& cible, std::string_view octets);
