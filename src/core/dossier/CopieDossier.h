#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// Copies a user's file to `cible`, written beside it and renamed, so that a
// failed copy leaves no half-written file under the dossier's name. A source
// that is the target itself is not copied onto itself. Throws EchecDossier.
void CopierDansDossier(const std::filesystem::path& source, const std::filesystem::path& cible);

// The size that a download link announces, measured on the file in the
// dossier folder: the whole part of (bytes / 1024 + 1), so 1023 bytes give 1
// and 1024 give 2. Throws EchecDossier.
uintmax_t TailleKo(const std::filesystem::path& fichier);

// A whole file read as Windows-1252 text. Throws EchecDossier.
std::string LireTexteDossier(const std::filesystem::path& fichier);
