#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A language file that the chooser offers.
struct FichierLangue {
    std::string nomLangue;
    std::filesystem::path chemin;
};

// The files of `dossier` whose name ends in ".LNG" in any case and whose first
// item equals `signature` exactly, with their language name (second item), in
// the order of their names. Only each file's first bytes are read: a file
// whose first LimiteEnteteFichier bytes do not hold both items is left out.
std::vector<FichierLangue> ListerFichiersLangue(const std::filesystem::path& dossier, std::string_view signature);
