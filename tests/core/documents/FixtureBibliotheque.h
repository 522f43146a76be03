/*
 * Helpers for library tests. FixtureBibliotheque gives the path of a named library fixture under
 * the test data folder, and TypeNomme makes a component type holding only its four names.
 */
#pragma once

#include "support/DossierTemporaire.h"

#include "core/model/TypeCompo.h"

#include <filesystem>
#include <memory>
#include <string>

inline std::filesystem::path FixtureBibliotheque(const std::string& nom)
{
    return std::filesystem::path(TOBRIK_TEST_DATA_DIR) / "bibliotheques" / nom;
}

// A type with its four names and nothing else.
inline std::shared_ptr<TypeCompo> TypeNomme(std::string id, std::string categ, std::string idAlias,
                                            std::string categAlias)
{
    auto type = std::make_shared<TypeCompo>();
    type->ID = std::move(id);
    type->Categ = std::move(categ);
    type->ID_Alias = std::move(idAlias);
    type->Categ_Alias = std::move(categAlias);
    return type;
}
