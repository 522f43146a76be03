#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// The names of what a folder holds, in order: what a test expects to find
// there, and nothing else (no temporary left beside a file).
inline std::vector<std::string> NomsFichiers(const std::filesystem::path& dossier)
{
    std::vector<std::string> noms;
    for (const auto& entree : std::filesystem::directory_iterator(dossier))
        noms.push_back(entree.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}
