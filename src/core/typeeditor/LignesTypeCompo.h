#pragma once

#include "core/model/Pastille.h"
#include "core/model/Patte.h"
#include "core/model/Solide.h"

#include <string>

class Langue;

// The lines of the editor's pad and solid lists. A shape or primitive code
// outside 0 to 7 is named by the language's answer for a key that does not
// exist. Halves (a centre less half a size) are computed in single precision
// and written with `separateur`, without decimals when whole.

// Shape, then "(X; Y)" or, in a stretchable type, the left pad for index 0
// and the right one for any other; size; hole for a drilled shape; the lead's
// end when `patte` is given.
std::string Ligne_Pastille(const Pastille& pastille, int index, bool etirable, const Patte* patte,
                           const Langue& langue);

// Primitive, position of the base and sizes (a segment: its two end points),
// then the angle in degrees.
std::string Ligne_Solide(const Solide& solide, const Langue& langue, char separateur);

// X + TX / 2 (signe 1) or X - TX / 2 (signe -1) in single precision, as the
// editor shows the ends and the base of a body.
float DemiSomme(int16_t centre, int16_t taille, int signe);
std::string TexteDemiSomme(int16_t centre, int16_t taille, int signe, char separateur);
