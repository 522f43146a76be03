#pragma once

#include "core/language/CleMessage.h"

#include <cstdint>
#include <string>

class Langue;

// Parts of an RGB value R + 256 G + 65536 B, each 0 to 255. The value is
// first reduced to 0..16777215 (a negative value wraps around too).
int ComposanteRouge(int64_t couleur);
int ComposanteVerte(int64_t couleur);
int ComposanteBleue(int64_t couleur);

// The message key that names a colour ("CouleurBlanc", "CouleurVioletBleu",
// ...), by its grey level or its hue family and lightness.
CleMessage CleNomCouleur(int64_t couleur);

// The colour's name in the loaded language.
std::string NomCouleur(int64_t couleur, const Langue& langue);
