#pragma once

#include "core/model/Liste.h"
#include "core/model/TypeCompo.h"

#include <string>
#include <vector>

// The quick translation of a library's categories. At a French start the
// rows are the French categories (Categ) and the translations go into
// Categ_Alias; at an English start the other way round. Names compare
// without regard to case.

struct LigneTraduction {
    std::string source;
    std::string traduction;
    bool cochee = false;
};

// One row per category of `edites`, in the order of its first occurrence and
// written as there. A row is proposed the other-language category of the
// first type that already translates it (its two categories differ), looked
// for in the library first, then among the types loaded for the board, and
// is then ticked; a row without a proposal is empty and unticked.
std::vector<LigneTraduction> CategoriesATraduire(const Liste<TypeCompo>& edites, const Liste<TypeCompo>& charges,
                                                 bool departFR);

// The rows that take part in a run: ticked, with a translation.
bool LigneAppliquee(const LigneTraduction& ligne);

// Two rows that take part in a run give the same translation.
bool TraductionsIdentiques(const std::vector<LigneTraduction>& lignes);

// Writes each applied row's translation into every type of its category.
void AppliquerTraductions(Liste<TypeCompo>& edites, const std::vector<LigneTraduction>& lignes, bool departFR);
