#pragma once

#include <cstdint>

// A lead of a component type, drawn from its pad to (X, Y, Z). NumPastille is
// the 1-based position of that pad in the type's Liste_Pastille; it is not
// checked here, see TypeCompo::PastilleNumero.
struct Patte {
    int16_t NumPastille = 0;
    int16_t X = 0;
    int16_t Y = 0;
    int16_t Z = 0;  // height above the board, mil
};
