#pragma once

#include "core/model/Composant.h"
#include "core/render/PlacementCompo.h"

// The placement a component hands to the elements of its type. A
// stretchable type is placed by its two end points: centred on their
// midpoint and directed from (X, Y) to (X2, Y2), its angle unused; any other
// type at (X, Y) turned by its angle. Faces 2 and 4 are drawn mirrored.
PlacementCompo PlacerComposant(const Composant& c);

// Faces 2 and 4 lie on face 2: their type is drawn mirrored.
bool FaceRetournee(int16_t Face);

// A stretchable type's pads stand at the two ends of its component's line:
// the first at the (X, Y) end, every other one at the (X2, Y2) end, all on
// the type's x axis. They are rewritten on the shared type object before each
// drawing of a component of the type, so they hold the last drawn length.
// Does nothing for other types.
void EtirerPastilles(const Composant& c);
