#pragma once

#include "core/model/CouleursCircuit.h"
#include "core/model/EtatApplication.h"
#include "core/model/EtatCircuit.h"
#include "core/model/ReglagesAffichage.h"
#include "core/model/VueCircuit.h"
#include "core/render/TextesInfosCircuit.h"

#include <cstdint>

// The main window as the editor view sees it: the board, the view
// parameters, the menus' check marks, the colours, the circuit information
// that linked copper texts show, and the values of the scroll bars (the board
// point in mil at the picture's top-left corner). The main window builds it
// afresh for each call, so the drawing always reads the current state; the
// drawing writes only the view's ImageFraiche.
struct FenetreEditeur {
    const EtatCircuit& Circuit;
    VueCircuit& Vue;
    const ReglagesAffichage& Reglages;
    const CouleursCircuit& Couleurs;
    const TextesInfosCircuit& Infos;
    int16_t BarreX = 0;
    int16_t BarreY = 0;
};

// The editor view of the application's state, scrolled to (BarreX, BarreY).
inline FenetreEditeur FenetreDe(EtatApplication& etat, const TextesInfosCircuit& infos, int16_t BarreX,
                                int16_t BarreY)
{
    return FenetreEditeur{etat.Circuit, etat.Vue, etat.Reglages, etat.Couleurs, infos, BarreX, BarreY};
}
