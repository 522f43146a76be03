#pragma once

#include <memory>

struct Composant;
struct EtatCircuit;
struct Piste;
struct TexteCuivre;

// Recording one level of undo. Each editing action starts with ResetUndo;
// before an object changes or leaves the board it records a copy of it into
// the "Ancien" sets, and once an object is on the board in its final state it
// records the object itself into the "Nouveau" sets.

// Empties the six undo sets; the objects of the "Nouveau" sets stay on the
// board.
void ResetUndo(EtatCircuit& circuit);

// Appends a copy of the object to its "Ancien" set: every field, the
// component keeping the very same type object; a track's copied nodes are
// unselected.
void SauverAncienCompoUndo(EtatCircuit& circuit, const Composant& compo);
void SauverAncienPisteUndo(EtatCircuit& circuit, const Piste& pist);
void SauverAncienTxtCUUndo(EtatCircuit& circuit, const TexteCuivre& txtcu);

// Appends the object itself (no copy) to its "Nouveau" set.
void SauverNouveauCompoUndo(EtatCircuit& circuit, std::shared_ptr<Composant> compo);
void SauverNouveauPisteUndo(EtatCircuit& circuit, std::shared_ptr<Piste> pist);
void SauverNouveauTxtCUUndo(EtatCircuit& circuit, std::shared_ptr<TexteCuivre> txtcu);
