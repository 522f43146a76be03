#pragma once

#include <cstdint>
#include <vector>

// A pad of a component type. An odd Typ is a drilled pad (hole of CalibreT);
// shapes by Typ: 0/1 round, 2/3 square, 4/5 rectangle, 6/7 that rectangle
// turned 90 degrees.
struct Pastille {
    int16_t Typ = 0;
    int16_t Calibre = 80;   // pad size, mil
    int16_t CalibreT = 26;  // hole diameter, mil
    int16_t X = 0;          // centre relative to the type's origin, mil
    int16_t Y = 0;
};

// Item NumPastille (1-based) of a type's pads, as a lead names it; nullptr
// when it names none.
const Pastille* PastilleNumero(const std::vector<Pastille>& Liste_Pastille, int NumPastille);
