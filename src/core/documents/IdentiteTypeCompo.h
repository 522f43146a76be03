#pragma once

#include "core/model/TypeCompo.h"

#include <string>

// A type is known by its French pair (Categ, ID) and, in the library clash
// check and in re-reading, by its English pair (Categ_Alias, ID_Alias) too;
// both compared without regard to case.
bool MemePaireFrancaise(const TypeCompo& a, const TypeCompo& b);
bool MemePaireAnglaise(const TypeCompo& a, const TypeCompo& b);

// The line of a clash report for a type that clashes with an earlier one: CR
// LF, then its French pair and its English pair ("Categ  |  ID"), four spaces,
// "|" and four spaces between them, each between "<" and ">" when the earlier
// type has the same one.
std::string LigneConflit(const TypeCompo& type, const TypeCompo& anterieur);
