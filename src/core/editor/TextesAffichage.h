#pragma once

#include "core/model/ReglagesAffichage.h"

#include <cstdint>
#include <optional>
#include <string>

// The texts and values that the main window's status labels and grid menu
// show for the display settings. Numbers are written with the decimal
// separator the caller gives (the system's).

// Zoom entries 0 to 3: factors 1, 2, 5, 10; nothing for another index.
std::optional<int> FacteurZoom(int16_t indexZoom);
// "Zoom X 1" ... "Zoom X 10".
std::string TexteLabelZoom(int16_t indexZoom);

inline constexpr int16_t IndexGrillePerso = 7;

// Grid entries 0 to 7: the snapping step in mil (entry 7 the custom step);
// nothing for another index.
std::optional<float> PasGrilleSelonIndex(int16_t indexGrille, float pasGrillePerso);

// The text that follows the word "Grille" in the grid label: " 50 mil (1,27 mm)"
// and the like, fixed for entries 0 to 6, built from the custom step for 7.
std::string TexteLabelGrille(int16_t indexGrille, float pasGrillePerso, char separateur);

// The end of the captions of the custom grid entry and of the dot-grid entry,
// after their language word: " 25,0 mil (0,635 mm)".
std::string TexteMenuGrille(float pas, char separateur);

// The captions of the SOL and TXT layer labels after the solids and texts
// shown: "SOL", "S1!", "S2!"; "TXT", "Ref", "Val".
std::string TexteLabelSolides(ChoixSolides solides);
std::string TexteLabelTextes(ChoixTextes textes);

// The right click on the SOL and TXT labels steps through the choices; with a
// modifier key held, in the reverse order.
ChoixSolides SolidesSuivants(ChoixSolides solides, bool inverse);
ChoixTextes TextesSuivants(ChoixTextes textes, bool inverse);
