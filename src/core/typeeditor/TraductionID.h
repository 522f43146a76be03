#pragma once

#include "core/model/Liste.h"
#include "core/model/TypeCompo.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The quick translation of the IDs of one category. At a French start a type
// shows its ID first and its ID_Alias second; at an English start the other
// way round.

struct LigneID {
    size_t position;  // 1-based, in the library
    std::string depart;
    std::string autre;
};

// The types of the category, in library order; the category is compared
// without regard to case with Categ when it was chosen in French, else with
// Categ_Alias.
std::vector<LigneID> IDsDeCategorie(const Liste<TypeCompo>& types, std::string_view categorie, bool categorieFR,
                                    bool departFR);

// Writes the other language's ID of the type by a search and replace
// (Rech_Replac): `depuisDepart` searches the start language's ID, otherwise
// the other language's ID is edited in place. Gives the name written, or
// nothing when the replacing failed and the type is unchanged.
std::optional<std::string> TraduireID(TypeCompo& type, bool departFR, bool depuisDepart, std::string_view rech,
                                      std::string_view replac, bool respecterCasse);
