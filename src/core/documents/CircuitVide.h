#pragma once

struct EtatCircuit;

// The board holds no component, no track and no copper text: nothing to lose
// at exit, nothing to print.
bool CircuitVide(const EtatCircuit& circuit);
