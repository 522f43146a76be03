#pragma once

#include <memory>

struct EtatCircuit;
class ListeObjets3D;
struct TypeCompo;

// The scenes built from the board. Each empties the scene first; the board is
// only read.

// The 3D view: the board inside its margins (a grey box with `plaquetteSolide`,
// else its wire frame) and every body of every component, one scene unit per
// 250 mil.
void ConstruireScene3DCircuit(ListeObjets3D& scene, const EtatCircuit& circuit, bool plaquetteSolide,
                              bool courbesPrecises);

// The preview of one component type: the type alone, unturned, on the upper
// side, centred at (1500, 1500) mil on a 3000-mil square (a flat grid of 30 by
// 30 points with `plaquetteSolide`, else the wire frame of a 50-mil plate),
// one scene unit per 250 mil.
void ConstruireScene3DTypeCompo(ListeObjets3D& scene, const std::shared_ptr<TypeCompo>& type,
                                bool plaquetteSolide, bool courbesPrecises);

// The export: a slab over the whole work area, margins included, and every
// body with precise curves, one unit per 50 mil.
void ConstruireScene3DExport(ListeObjets3D& scene, const EtatCircuit& circuit);
