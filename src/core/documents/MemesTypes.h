#pragma once

#include "core/model/Liste.h"
#include "core/model/TypeCompo.h"

// Two libraries hold the same types in the same order, each with the same
// names (the first list's as a library file keeps them, NettoyerTexte
// applied), kind of placing and elements in the same order: what a library
// written and read again must give back.
bool MemesTypesRelus(const Liste<TypeCompo>& ecrits, const Liste<TypeCompo>& relus);
