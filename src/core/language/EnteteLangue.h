#pragma once

#include "core/common/LecteurItems.h"

#include <optional>
#include <string>

// The two items that open a language file: the signature that the chooser
// looks for and the name of the language.
struct EnteteLangue {
    std::string Signature;
    std::string NomLangue;
};

// Reads them; nothing when the bytes end first.
std::optional<EnteteLangue> LireEnteteLangue(LecteurItems& lecteur);
