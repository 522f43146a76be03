#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// How reading a whole file went.
enum class IssueFichier {
    Lu,
    Absent,       // nothing of that name, or a link to nothing
    PasUnFichier, // a folder, a device, a pipe or a socket: refused before anything is read from it
    Illisible,    // a file that could not be opened or read to its end (no access, a read error)
};

struct ContenuFichier {
    IssueFichier Issue = IssueFichier::Absent;
    // The whole content when Issue is Lu, empty otherwise.
    std::string Octets;
};

// What stands at a name (links followed), judged without opening it: nothing
// for a plain file, else why it cannot be read as one. Opening is itself an
// act on what is not a plain file: it wakes a writer waiting on a pipe, and
// may reset the board at the other end of a serial port.
std::optional<IssueFichier> RefusNom(const std::filesystem::path& chemin);

// Reads a whole regular file (links followed). Only a name that RefusNom
// finds a plain file is opened, without waiting; what was opened is judged
// again and read from, so that a pipe or a device put at the name meanwhile
// never blocks a read and is never read. Room for the bytes is taken once,
// from the file's size, so that a read takes about that size in memory.
// Never throws.
ContenuFichier LireFichier(const std::filesystem::path& chemin);

// The same, but no more than the first `limite` bytes: a file longer than
// that gives exactly `limite` bytes.
ContenuFichier LireDebutFichier(const std::filesystem::path& chemin, size_t limite);

// Whether what follows a file's first bytes is worth reading, from those
// bytes and the file's size in bytes.
using JugeDebut = std::function<bool(std::string_view debut, uint64_t taille)>;

// Reads a file's first `tailleDebut` bytes and asks `lireLaSuite` whether to
// read the rest, up to `limite` bytes in all, which then comes from the same
// opening of the file, not from whatever the name stands for by then. A file
// shorter than `tailleDebut` is given whole without asking; when the answer
// is no, the first bytes alone are given (Lu), for the caller's reader to
// refuse as it would the whole. An empty `lireLaSuite` never reads on: that
// is LireDebutFichier.
ContenuFichier LireFichierSelonDebut(const std::filesystem::path& chemin, size_t tailleDebut,
                                     const JugeDebut& lireLaSuite, size_t limite = std::string::npos);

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
