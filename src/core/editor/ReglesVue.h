#pragma once

#include "core/editor/AjustementImage.h"

#include <cstdint>

struct EtatCircuit;
struct VueCircuit;

// The editor view's rules on its state: the menus and the window only show
// what these leave in VueCircuit.

// The screen scale of zoom entry 0 to 3: EchelleBase times 1, 2, 5 or 10.
// Another index changes nothing and gives false.
bool AppliquerZoom(VueCircuit& vue, int16_t indexZoom);

// The snapping step of grid entry 0 to 7 (7 the custom step). Another index
// changes nothing and gives false.
bool AppliquerPasGrille(VueCircuit& vue, int16_t indexGrille);

// The two scroll bars' fit of the work area in a board picture of
// `largeur` x `hauteur` pixels at the screen scale.
struct AjustementVue {
    AjustementBarre X;
    AjustementBarre Y;
};

// Fits the view to a board picture of that size: the scroll offset (BarreX,
// BarreY, kept within what the bars can show) and the drawn picture size
// (LargeurImage, HauteurImage) are set in `vue`; the bars show the result.
AjustementVue AjusterVue(VueCircuit& vue, const EtatCircuit& circuit, int largeur, int hauteur);
