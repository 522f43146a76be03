#pragma once

#include "core/model/Liste.h"
#include "core/model/TypeCompo.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The contents of the place-component lists and the type they choose. With
// nomsAlias the English names (Categ_Alias, ID_Alias) are shown and matched,
// else the French ones; names are matched without regard to case.

// Each category once, in the order of the types, unsorted (MC_ListeCateg).
std::vector<std::string> CategoriesTypes(const Liste<TypeCompo>& types, bool nomsAlias);

// The names of every type of that category, duplicates included (MC_ListeID).
std::vector<std::string> TypesDeCategorie(const Liste<TypeCompo>& types, std::string_view categorie, bool nomsAlias);

// The name of every type, whatever its category: what MC_ListeID may show.
std::vector<std::string> NomsTypes(const Liste<TypeCompo>& types, bool nomsAlias);

// The first type of that name in that category, or nullptr.
std::shared_ptr<TypeCompo> TrouverTypeChoisi(const Liste<TypeCompo>& types, std::string_view categorie,
                                             std::string_view id, bool nomsAlias);
