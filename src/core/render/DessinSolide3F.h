#pragma once

#include "core/model/Solide.h"

#include <cstdint>

class SurfaceDessin;
class VueType;

// A body of a component type in the type's three views (see VueType for the
// views' axes). The type's origin lies at (CX, CY) mil in the face view and
// the board plane at the height CZ in the two others; the body's centre is at
// (X, Y) of the type and its height Z above the board. wg is the width of the
// left view's picture, hd the height of the picture of the view from above.
//
// Lines and circles take each picture's pen colour, set by the caller; only
// the point clouds of a torus standing in a vertical plane, seen at a slant,
// are drawn in `Couleur`. A view whose flag is false is not touched; a kind
// (Typ) outside 0 to 7 draws nothing.
void Dess3F(const Solide& s, SurfaceDessin& Ctrl_Face, SurfaceDessin& Ctrl_Dessus, SurfaceDessin& Ctrl_Gauche,
            bool VFace, bool VDessus, bool VGauche, int16_t wg, int16_t hd, int32_t Couleur, float Echelle,
            int16_t CX, int16_t CY, int16_t CZ);

// The same in views given as such; a null view is not drawn.
void Dess3F(const Solide& s, VueType* Face, VueType* Dessus, VueType* Gauche, int32_t Couleur, int16_t CX,
            int16_t CY, int16_t CZ);
