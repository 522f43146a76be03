#pragma once

#include "core/model/Liste.h"
#include "core/model/TypeCompo.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// A fault in the readable library source, with its file and line.
class ErreurSource : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the readable source of the built-in library (see
// data/bibliotheque/README.md): one block per type, from "type" to "fin".
// Throws ErreurSource on the first line it cannot take.
Liste<TypeCompo> LireSourceBibliotheque(std::string_view texte, const std::string& nomFichier);

// Every "*.txt" file of the folder, in name order, one after the other.
Liste<TypeCompo> LireDossierSource(const std::filesystem::path& dossier);
