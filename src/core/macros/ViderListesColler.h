#pragma once

#include "core/model/Piste.h"

#include <vector>

struct EtatCircuit;

// Empties the three clipboard sets and the six undo sets: what the user
// copied before and the last action's undo are gone.
void ViderListesColler(EtatCircuit& circuit);

// A macro's success: the clipboard and undo sets emptied, the tracks put in
// the clipboard in their order, and a copy of the first one (the only one a
// macro hands to undo) in the old-tracks undo set.
void LivrerPistesMacro(EtatCircuit& circuit, const std::vector<Piste>& pistes);
