#pragma once

#include "core/model/Liste.h"
#include "core/model/TypeCompo.h"

// A type is known by its French pair (Categ, ID) and, in the library clash
// check and in re-reading, by its English pair (Categ_Alias, ID_Alias) too;
// both compared without regard to case.
bool MemePaireFrancaise(const TypeCompo& a, const TypeCompo& b);
bool MemePaireAnglaise(const TypeCompo& a, const TypeCompo& b);

// The first type of the list, in list order, that shares either pair with
// `type`; nullptr when none does.
TypeCompo* TrouverHomonyme(const Liste<TypeCompo>& liste, const TypeCompo& type);
