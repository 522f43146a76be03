#pragma once

#include "core/language/CleMessage.h"

#include <array>
#include <optional>
#include <string>

struct EtatCircuit;
struct VueCircuit;

// The board-size dialog's six fields as texts, in this order.
enum ChampTaille { Longueur, Hauteur, MargeGauche, MargeHaute, MargeDroite, MargeBasse };
using ChampsTaille = std::array<std::string, 6>;

// The stored size in whole mil: the board's length and height, then the four
// margins.
ChampsTaille ChampsTailleMil(const EtatCircuit& circuit);

// The unit switch: every number times 0.0254 (to millimetres) or divided by
// it (to mil), unrounded, in the general format with the given separator. A
// field that holds no number is left as typed.
void ConvertirChampsTaille(ChampsTaille& champs, bool versMillimetres, char separateur);

// Stores the typed size, or says why not with the key of its message (in the
// main window's section); a refusal changes nothing. The limits apply to the
// typed values, before the conversion to whole mil (half to even): a board
// of at least 100 mil (2.5 mm) each way, no negative margin, a work area of
// at most 30000 mil (762 mm) each way. Accepted, the grid origin returns to
// the margins' inner corner, and every object of the board moves by the
// change of the left and top margins; a move also empties the undo sets,
// whose copies keep the old places. A move that would carry a point beyond
// the 16-bit range is refused.
std::optional<CleMessage> AppliquerTaille(EtatCircuit& circuit, VueCircuit& vue, const ChampsTaille& champs,
                                          bool millimetres, char separateur);
