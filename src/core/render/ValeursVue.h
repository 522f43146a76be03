#pragma once

#include "core/model/Couches.h"
#include "core/render/FenetreEditeur.h"
#include "core/render/TextesComposant.h"

#include <cstdint>

// The values every editor-view routine reads at the start of each call.
struct ValeursVue {
    JeuLayers Layers{};          // CU1, CU2, SOL, TXT shown
    int16_t SolMode = 0;         // 0 all solids, 1 face 1 only, 2 face 2 only
    TextesComposant Textes;      // component text size, references and values shown
    bool TextesNonRetournes = false; // copper texts never drawn mirrored
    bool TextesSurBlanc = false; // component texts on an opaque background
    bool GrilleVisible = false;
    float Echelle = 0;           // EchelleEcran
    int16_t BarreX = 0, BarreY = 0;
    // The visible window in mil.
    int16_t XAmin = 0, YAmin = 0, XAmax = 0, YAmax = 0;
};

// XAmax and YAmax are the drawn picture size over the scale plus the scroll
// value, rounded; a window beyond 16 bits raises ErreurRendu.
ValeursVue LireValeursVue(const FenetreEditeur& fenetre);

// The colour set of an object: the selection colours when it is selected.
const JeuCouleurs& CouleursObjet(const CouleursCircuit& couleurs, bool selectionne);

// Pixel of a board coordinate on the editor view: (x - barre) x echelle, the
// subtraction in 16 bits (beyond them ErreurRendu), the product unrounded.
float PixelVue(int32_t x, int16_t barre, float echelle);
