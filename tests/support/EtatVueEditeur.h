#pragma once

#include "core/editor/ReglesVue.h"
#include "core/render/FenetreEditeur.h"

#include <cstdint>

// What the editor view reads, owned by a test: the default empty board after
// start-up at zoom 1, fitted to a board picture larger than the work area, so
// drawn at 804 x 570 pixels (6700 x 4750 mil at 0.12 pixel per mil).
struct EtatVueEditeur : EtatApplication {
    TextesInfosCircuit Infos{};

    EtatVueEditeur() { AjusterVue(Vue, Circuit, 1000, 700); }
    FenetreEditeur Fenetre(int16_t barreX = 0, int16_t barreY = 0) { return FenetreDe(*this, Infos, barreX, barreY); }
};
