#pragma once

#include "core/model/CouleursCircuit.h"
#include "core/model/EtatCircuit.h"
#include "core/model/ReglagesAffichage.h"
#include "core/model/VueCircuit.h"
#include "core/render/TextesInfosCircuit.h"

// What the print and image renderers read of the program's state: the board
// (its lists are written too: drawing refreshes linked copper texts and the
// pads of stretchable types), the view parameters (the placement renderers set
// ImageFraiche), the colour sets, the editor's display settings and the
// circuit information that linked copper texts show.
struct CircuitRendu {
    EtatCircuit& Circuit;
    VueCircuit& Vue;
    const CouleursCircuit& Couleurs;
    const ReglagesAffichage& Reglages;
    const TextesInfosCircuit& Infos;
};
