#pragma once

#include "core/model/Liste.h"
#include "core/model/TypeCompo.h"

#include <string>
#include <string_view>

// The report of the types of a library whose names clash with an earlier
// type's: the same French pair (Categ and ID) or the same English pair
// (Categ_Alias and ID_Alias), without regard to case. It starts with
// `entete`, then one line per clashing type, for its first earlier clash,
// each line after CR LF; a clashing pair stands between "<" and ">".
// Empty when no type clashes.
std::string RapportDoublons(const Liste<TypeCompo>& types, std::string_view entete);
