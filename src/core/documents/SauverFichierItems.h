#pragma once

#include "core/common/EcrivainItems.h"

#include <filesystem>
#include <system_error>

// Saves the bytes of a writer atomically (core/common/FichierDisque.h), unless
// the writer refused a value: a file that could not be read back never
// replaces the previous one, and the refusal comes back as an error.
std::error_code SauverFichierItems(const std::filesystem::path& cible, const EcrivainItems& ecrivain);
