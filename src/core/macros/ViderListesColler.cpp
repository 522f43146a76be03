/*
 * Clears the paste lists and undo, then hands a macro's tracks over as new shared copies in the
 * track paste list.
 */
#include "core/macros/ViderListesColler.h"

#include "core/editor/EnregistrementUndo.h"
#include "core/model/EtatCircuit.h"

#include <memory>

void ViderListesColler(EtatCircuit& circuit)
{
    circuit.Liste_CompoPP.clear();
    circuit.Liste_PistePP.clear();
    circuit.Liste_TxtCUPP.clear();
    ResetUndo(circuit);
}

void LivrerPistesMacro(EtatCircuit& circuit, const std::vector<Piste>& pistes)
{
    ViderListesColler(circuit);
    for (const Piste& piste : pistes)
        circuit.Liste_PistePP.push_back(std::make_shared<Piste>(piste));
    // With no tracks, undo stays empty after the reset.
    if (!pistes.empty())
        SauverAncienPisteUndo(circuit, pistes.front());
}
