#pragma once

#include "core/model/Liste.h"
#include "core/model/TypeCompo.h"

#include <filesystem>

enum class IssueEcritureKRT {
    Ecrite,
    TropDElements,  // a list above 32767 types, solids, pads or leads: not written
    EchecDisque,    // the file could not be written; the previous one is intact
};

// Writes a component-type library: the header (kind by SorteBibliotheque),
// the number of types, then per type its four names (cleaned by
// NettoyerTexte), its stretchable flag, and its solids, pads and leads, each
// list after its count and in list order. The file is replaced atomically.
IssueEcritureKRT EcrireFichierKRT(const std::filesystem::path& chemin, const Liste<TypeCompo>& types);
