#pragma once

#include "core/model/CouleursCircuit.h"
#include "core/model/EtatCircuit.h"
#include "core/model/ReglagesAffichage.h"
#include "core/model/VueCircuit.h"
#include "core/render/TextesInfosCircuit.h"

// What the print and image renderers read of the program's state: the board,
// the view parameters (written: the renderers mark DessinEnCours for their
// run and the placement ones set ImageFraiche), the colour sets, the editor's
// display settings and the circuit information that linked copper texts show.
struct CircuitRendu {
    const EtatCircuit& Circuit;
    VueCircuit& Vue;
    const CouleursCircuit& Couleurs;
    const ReglagesAffichage& Reglages;
    const TextesInfosCircuit& Infos;
};
