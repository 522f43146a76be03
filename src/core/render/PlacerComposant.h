#pragma once

#include "core/model/Composant.h"
#include "core/render/PlacementCompo.h"
#include "core/render/PointReel.h"

// The placement a component hands to the elements of its type. A
// stretchable type is placed by its two end points: centred on their
// midpoint and directed from (X, Y) to (X2, Y2), its angle unused; any other
// type at (X, Y) turned by its angle. Faces 2 and 4 are drawn mirrored.
PlacementCompo PlacerComposant(const Composant& c);

// Its centre alone, whole mil: what a drawing needs before the direction.
PointReel CentreComposant(const Composant& c);

// Faces 2 and 4 lie on face 2: their type is drawn mirrored.
bool FaceRetournee(int16_t Face);

// Length of a stretchable component's line, held in single precision.
float LongueurEtirable(const Composant& c);
