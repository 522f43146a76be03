#pragma once

#include "core/model/EtatCircuit.h"
#include "core/render/TextesInfosCircuit.h"

// Copies the circuit-information field of every linked copper text (Lien 0
// to 7) that the editor shows, on the board, in the move sets and in the
// clipboard sets, into its Valeur. Drawing only reads what a text shows, so
// the main window calls this before each redraw: the Valeur that a document
// saves and that selection measures is then the field's current text.
void ActualiserTextesLies(EtatCircuit& circuit, const TextesInfosCircuit& infos);
