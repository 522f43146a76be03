#pragma once

#include "CircuitDense.h"
#include "core/editor/ReglesVue.h"
#include "core/render/FenetreEditeur.h"

#include <cstdint>

namespace bench {

// The dense board on a 1600 x 1000 editor picture scrolled to (barreX,
// barreY) at zoom entry `zoom`.
inline FenetreEditeur FenetreDense(CircuitDense& circuit, int16_t zoom, int16_t barreX, int16_t barreY)
{
    AppliquerZoom(circuit.Vue, zoom);
    circuit.Vue.BarreX = barreX;
    circuit.Vue.BarreY = barreY;
    AjusterVue(circuit.Vue, circuit.Circuit, 1600, 1000);
    return FenetreDe(circuit, circuit.Infos, circuit.Vue.BarreX, circuit.Vue.BarreY);
}

} // namespace bench
