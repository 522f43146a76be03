/*
 * Records objects into the circuit's six undo sets: independent copies, made before a change, into
 * the Ancien sets, and shared pointers to the live objects into the Nouveau sets.
 */
#include "core/editor/EnregistrementUndo.h"

#include "core/model/EtatCircuit.h"

void ResetUndo(EtatCircuit& circuit)
{
    circuit.Liste_CompoNouveau.clear();
    circuit.Liste_PisteNouveau.clear();
    circuit.Liste_TxtCUNouveau.clear();
    circuit.Liste_CompoAncien.clear();
    circuit.Liste_PisteAncien.clear();
    circuit.Liste_TxtCUAncien.clear();
}

void SauverAncienCompoUndo(EtatCircuit& circuit, const Composant& compo)
{
    circuit.Liste_CompoAncien.push_back(std::make_shared<Composant>(compo));
}

void SauverAncienPisteUndo(EtatCircuit& circuit, const Piste& pist)
{
    // The track is rebuilt field by field: only Face, Selected, Largeur and each node's
    // coordinates come from the original, the nodes being added anew through AddNoeud.
    auto copie = std::make_shared<Piste>();
    copie->Face = pist.Face;
    copie->Selected = pist.Selected;
    copie->Largeur = pist.Largeur;
    for (const Noeud& noeud : pist.Liste_Noeud)
        copie->AddNoeud(noeud.X, noeud.Y);
    circuit.Liste_PisteAncien.push_back(std::move(copie));
}

void SauverAncienTxtCUUndo(EtatCircuit& circuit, const TexteCuivre& txtcu)
{
    circuit.Liste_TxtCUAncien.push_back(std::make_shared<TexteCuivre>(txtcu));
}

void SauverNouveauCompoUndo(EtatCircuit& circuit, std::shared_ptr<Composant> compo)
{
    // The set shares the object with the board, so later changes to it show in the set as well.
    circuit.Liste_CompoNouveau.push_back(std::move(compo));
}

void SauverNouveauPisteUndo(EtatCircuit& circuit, std::shared_ptr<Piste> pist)
{
    circuit.Liste_PisteNouveau.push_back(std::move(pist));
}

void SauverNouveauTxtCUUndo(EtatCircuit& circuit, std::shared_ptr<TexteCuivre> txtcu)
{
    circuit.Liste_TxtCUNouveau.push_back(std::move(txtcu));
}
