#pragma once

#include "core/model/CouleursCircuit.h"
#include "core/model/EtatCircuit.h"
#include "core/model/ReglagesAffichage.h"
#include "core/model/VueCircuit.h"
#include "core/render/CircuitRendu.h"
#include "core/render/TextesInfosCircuit.h"

// The program state a render reads, with its defaults, for the renderer tests.
struct EtatRendu {
    EtatCircuit Circuit;
    VueCircuit Vue;
    CouleursCircuit Couleurs;
    ReglagesAffichage Reglages;
    TextesInfosCircuit Infos{};
    CircuitRendu Rendu{Circuit, Vue, Couleurs, Reglages, Infos};

    EtatRendu() = default;
    EtatRendu(const EtatRendu&) = delete;
    EtatRendu& operator=(const EtatRendu&) = delete;
};
