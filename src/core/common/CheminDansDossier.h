#pragma once

#include <string>

// The folder's path, "/" and the name; no second "/" after the root.
std::string CheminDansDossier(const std::string& dossier, const std::string& nom);
