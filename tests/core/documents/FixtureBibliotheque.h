#pragma once

#include "support/DossierTemporaire.h"

#include <filesystem>
#include <string>

inline std::filesystem::path FixtureBibliotheque(const std::string& nom)
{
    return std::filesystem::path(TOBRIK_TEST_DATA_DIR) / "bibliotheques" / nom;
}
