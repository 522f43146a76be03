#pragma once

#include "core/model/Couches.h"
#include "core/render/CircuitRendu.h"
#include "core/render/OptionsImplantation.h"

#include <cstdint>

// The working values of one placement drawing: its colours, chosen by the
// colour set, and its display settings, taken from the options or, with
// ReglagesMenus, from the editor's own settings.
struct ReglagesImplantation {
    JeuCouleurs Couleurs{};  // by colour index
    int32_t CouleurMarges = 0;
    int32_t CouleurCircuit = 0;  // board fill
    int32_t CouleurBord = 0;
    int32_t CouleurGrille = 0;

    JeuLayers Layers{};
    int32_t SFont = 0;  // component text height at 0.12 pixel per mil: twice the text size
    bool TxtRef = false;
    bool TxtValeur = false;
    bool FondTransparent = true;  // component texts without background
    int16_t SolMode = 0;          // bodies of 0 all components, 1 face 1 only, 2 face 2 only
    bool Grille = false;
};

// Chooses the colours by options.ModeCouleurImpr (0 screen colours, 1 colour
// print set, 2 black and white; selection colours never) and the settings by
// their source. With ReglagesMenus, options.Echelle becomes the editor's
// scale, Rotation 0 and PFlipY false, as the caller then reads them.
ReglagesImplantation PreparerReglagesImplantation(const CircuitRendu& circuit, OptionsImplantation& options);
