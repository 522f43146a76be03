#pragma once

#include "core/model/Couches.h"

#include <cstdint>

// Which component solids are shown: the checked one of Menu_LayersCompoTous,
// Menu_LayersCompoFace1, Menu_LayersCompoFace2. The numbers are those of the
// settings file.
enum class ChoixSolides : int16_t { Tous = 0, Face1 = 1, Face2 = 2 };

// Which component texts are shown: the checked one of Menu_TexteRefValeur,
// Menu_TexteRef, Menu_TexteValeur. The numbers are those of the settings file.
enum class ChoixTextes : int16_t { RefValeur = 0, Ref = 1, Valeur = 2 };

// The display settings that the main window's menus hold as check marks, as
// plain values: the window shows them and the renderers read them. Each field
// is named after its menu item; an index field names the checked entry of an
// item array, and a value outside the array means no entry bears the mark.
// The defaults are those of a start without a settings file.
//
// The pick-tolerance menu has no field here: its check mark is
// VueCircuit::ToleranceSelection itself (0, 10, 50, 100 mil for entries 0-3).
struct ReglagesAffichage {
    JeuLayers Menu_LayersNum{true, true, true, true};  // CU1, CU2, SOL, TXT shown
    ChoixSolides Menu_LayersCompo = ChoixSolides::Tous;
    ChoixTextes Menu_Texte = ChoixTextes::RefValeur;
    int16_t Menu_TexteT = 8;             // component text size, entries 4 to 12
    bool Menu_LayersTexteF = false;      // component texts on a white background
    bool Menu_LayersTexteNoSplit = false;  // copper texts never drawn mirrored
    bool Menu_GrilleVisible = true;      // dot grid shown
    int16_t Menu_GrillePas = 1;          // 100, 50, 10, 5, 1 mil, 1 mm, 0.1 mm, custom
    int16_t Menu_ZoomPas = 0;            // X 1, X 2, X 5, X 10
    bool Menu_AffichageGuide = true;     // guide lines shown
    bool Menu_AffichageZoomPrev = true;  // type previews at the zoomed scale
    bool M_EditionInfosDateAuto = true;  // saving a modified document dates it
    bool M_EditionNumAuto = true;        // references numbered on placing
};
