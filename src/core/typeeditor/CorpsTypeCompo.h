#pragma once

#include "core/model/TypeCompo.h"

// A type's body: its stretchable flag, pads, leads and solids, without its
// names. Elements are held by value, so the body taken or given here shares
// nothing with the type it came from.
TypeCompo CopieCorps(const TypeCompo& source);

// Replaces the body of `cible` with that of `corps`; `cible` keeps its names.
void CollerCorps(TypeCompo& cible, const TypeCompo& corps);
