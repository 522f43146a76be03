#pragma once

#include "core/common/LecteurItems.h"

#include <cstddef>
#include <optional>
#include <string>

// The two items that open a language file: the signature that the chooser
// looks for and the name of the language.
struct EnteteLangue {
    std::string Signature;
    std::string NomLangue;
};

// The most room those two short items take: a file whose first bytes do not
// hold them is no language file, and is refused without being read whole.
inline constexpr size_t LimiteEnteteLangue = 4096;

// Reads them; nothing when the bytes end first.
std::optional<EnteteLangue> LireEnteteLangue(LecteurItems& lecteur);
