#pragma once

#include "core/model/Liste.h"
#include "core/model/TypeCompo.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// The bytes of a library file of that kind ("KRT" or "DAT"); nothing for a
// list above 32767 types, solids, pads or leads, whose counts would not read
// back.
std::optional<std::string> TexteFichierKRT(std::string_view sorte, const Liste<TypeCompo>& types);

// Writes a component-type library: the header (kind by SorteBibliotheque),
// the number of types, then per type its four names (cleaned by
// NettoyerTexte), its stretchable flag, and its solids, pads and leads, each
// list after its count and in list order. The file is replaced atomically.
// Returns an empty code once written; value_too_large for a list above 32767
// types, solids, pads or leads, not written; else why the file could not be
// written, the previous one intact.
std::error_code EcrireFichierKRT(const std::filesystem::path& chemin, const Liste<TypeCompo>& types);
