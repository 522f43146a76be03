#pragma once

#include "core/common/FichierDisque.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class BoiteMessage;
class Langue;

// The bytes of a file that the user asked to open as a file of `sorte` (a
// document, a library): the whole file when its header is of that kind, in a
// version that the program reads; its first bytes alone when they show
// already that it is not (another kind, a damaged header, a newer version),
// which the kind's reader then refuses as it would the whole file. A huge file
// of anything else is thus refused at once, never read whole. The file is
// opened once: what its name stands for after the header was read does not
// matter. When the file cannot be read that is said, and nothing is returned.
std::optional<std::string> LireFichierDeSorte(const std::filesystem::path& chemin, std::string_view sorte,
                                              const Langue& langue, BoiteMessage& boite);

// The same for the program's own files, without a word: the caller learns
// from the issue that the file is missing or cannot be read.
ContenuFichier LireFichierDeSorteSansMessage(const std::filesystem::path& chemin, std::string_view sorte);
