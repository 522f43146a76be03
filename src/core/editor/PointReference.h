#pragma once

#include <cstdint>

struct GroupeObjets;
struct VueCircuit;

struct PointReferenceGroupe {
    int16_t X = 0;
    int16_t Y = 0;
};

// The reference point of a group that Move or Paste puts under the mouse: the
// mean of its objects (a component at its location, a copper text at its
// centre, a track at the mean of its nodes; each object counts once),
// summed in single precision, then the nearest point of the 100-mil grid
// through the grid origin, halves upward, whatever grid step the menu says.
// An empty group gives the grid point nearest (0, 0). A grid point beyond
// 16 bits is taken one step back inside.
PointReferenceGroupe PointReference(const GroupeObjets& groupe, const VueCircuit& vue);
