#pragma once

#include "core/model/Liste.h"
#include "core/model/TypeCompo.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

enum class IssueEcritureKRT {
    Ecrite,
    TropDElements,  // a list above 32767 types, solids, pads or leads: not written
    EchecDisque,    // the file could not be written; the previous one is intact
};

// The bytes of a library file of that kind ("KRT" or "DAT"); nothing for a
// list above 32767 types, solids, pads or leads, whose counts would not read
// back.
std::optional<std::string> TexteFichierKRT(std::string_view sorte, const Liste<TypeCompo>& types);

// Writes a component-type library: the header (kind by SorteBibliotheque),
// the number of types, then per type its four names (cleaned by
// NettoyerTexte), its stretchable flag, and its solids, pads and leads, each
// list after its count and in list order. The file is replaced atomically.
IssueEcritureKRT EcrireFichierKRT(const std::filesystem::path& chemin, const Liste<TypeCompo>& types);
