#pragma once

#include <filesystem>
#include <string_view>

// The file of `dossier` named `nom` without regard to case (EgalSansCasse):
// the exact name when it exists, else the first entry whose name matches, else
// dossier / nom as given. An empty path when `nom` cannot name a file inside
// the folder (empty, ".", "..", or holding a folder separator).
std::filesystem::path TrouverFichierSansCasse(const std::filesystem::path& dossier, std::string_view nom);
