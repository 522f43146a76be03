#pragma once

#include "core/model/Liste.h"
#include "core/model/TypeCompo.h"

#include <string>
#include <vector>

// What the built-in library must hold before it ships, one text per fault
// (empty when it is sound): four names per type that a library file keeps as
// they are, no two types sharing their French or English pair, every lead on
// a pad of its type, pad shapes 0 to 7, and solids whose sizes follow the
// type editor's rules (a lying cylinder's TY equal to its TZ; a standing
// torus's TY equal to its TZ with 2 TX below TY; a lying torus's TX equal to
// its TY with 2 TZ below TX; sizes above 0).
std::vector<std::string> ControlerBibliotheque(const Liste<TypeCompo>& types);
