#pragma once

#include "core/model/Piste.h"

#include <string>
#include <vector>

// What a track macro made of its inputs: the error lines when it refused
// them (nothing else is then filled), else its tracks, the first being the
// one that goes to undo. The inductor also gives the inductance (µH) and the
// resistance (ohm) it reached, for its result box.
struct ResultatMacro {
    std::string Erreurs;
    std::vector<Piste> Pistes;
    double Inductance = 0.0;
    double Resistance = 0.0;
};
