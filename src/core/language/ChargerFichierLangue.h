#pragma once

#include "core/language/Langue.h"

#include <filesystem>
#include <string>

// Loads a language file into `langue`, replacing the whole language in memory
// (tables, name and path): nothing of the previous language survives.
//
// Returns false when the file cannot be read, does not open with a language
// file's two items (told from its first bytes, without reading it whole) or
// ends in the middle of a record; `langue` is then left exactly as it was, so
// MessageLangue keeps answering (with the key itself before any language was
// loaded) and the caller decides whether to say so.
bool ChargerFichierLangue(Langue& langue, const std::filesystem::path& chemin);

// The same from the bytes of a file, recorded as loaded from `chemin`.
bool ChargerLangueDepuisOctets(Langue& langue, std::string octets, const std::string& chemin);
