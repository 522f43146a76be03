/*
 * Tells whether the board holds none of its three object lists.
 */
#include "core/documents/CircuitVide.h"

#include "core/model/EtatCircuit.h"

bool CircuitVide(const EtatCircuit& circuit)
{
    return circuit.Liste_Composant.empty() && circuit.Liste_Piste.empty() && circuit.Liste_TexteCuivre.empty();
}
