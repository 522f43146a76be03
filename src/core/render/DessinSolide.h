#pragma once

#include "core/model/Solide.h"
#include "core/render/RepereRendu.h"

#include <cstdint>

class SurfaceDessin;

// A body of a component type seen square on, as an outline in Couleur, at the
// placement its component hands it (see DessinPastille.h): box and lying
// cylinder as their rectangle, standing cylinder and disc as a circle, the
// standing torus as a stadium, the lying torus as two circles, the segment as
// a line, the cross as two. The body turns by its own angle about its centre
// (X, Y) first, each point rounded to whole mil, then the mirror and the
// component's placement apply. A kind outside 0 to 7 draws nothing.
//
// No fill is asked: the caller has made the fill transparent.

// A placement drawing on a printed band at (DX, DY), in the caller's pen style.
void Dess3(const Solide& s, int32_t DX, int32_t DY, SurfaceDessin& Ctrl, const RepereImpr& Repere, int32_t Couleur,
           float Echelle, int32_t CompoX, int32_t CompoY, float CompoCos, float CompoSin, bool CompoRetourne);

// A placement image, in the caller's pen style.
void Dess2(const Solide& s, SurfaceDessin& Ctrl, const RepereImage& Repere, int32_t Couleur, float Echelle,
           int16_t CompoX, int16_t CompoY, float CompoCos, float CompoSin, bool CompoRetourne);

// The editor's board picture: sets the pen style first (StyleFaceCachee for a
// mirrored component, else solid) and leaves it so; a kind outside 0 to 7
// leaves it as it was. The window bounds are not used: bodies are always drawn.
void Dess(const Solide& s, SurfaceDessin& Ctrl, int16_t StyleFaceCachee, int32_t Couleur, float Echelle,
          int16_t BarreX, int16_t BarreY, int16_t XAmin, int16_t YAmin, int16_t XAmax, int16_t YAmax,
          int16_t CompoX, int16_t CompoY, float CompoCos, float CompoSin, bool CompoRetourne);
