#pragma once

// What every fuzz target needs: a message box that shows nothing, one that
// counts what it would have shown, a folder for the files a target reads and
// writes, and a check that stops the run, so that libFuzzer keeps the input.
#include "core/common/BoiteMuette.h"
#include "core/common/FichierDisque.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierTemporaire.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

inline void Exiger(bool condition)
{
    if (!condition)
        std::abort();
}

// One folder for the whole run: libFuzzer feeds the inputs one after another
// in one process, so each input reuses it and replaces the files it names.
inline const DossierTemporaire& DossierFuzz()
{
    static const DossierTemporaire dossier;
    return dossier;
}

// A sub-folder of DossierFuzz, made on first use.
inline std::filesystem::path SousDossierFuzz(const std::string& nom)
{
    const std::filesystem::path chemin = DossierFuzz().Chemin() / nom;
    std::filesystem::create_directories(chemin);
    return chemin;
}

inline std::string_view Octets(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// The bytes of a file the target itself wrote; a file that should be there
// and cannot be read stops the run.
inline std::string OctetsFichier(const std::filesystem::path& chemin)
{
    std::optional<std::string> octets = LireFichierEntier(chemin);
    Exiger(octets.has_value());
    return std::move(*octets);
}
