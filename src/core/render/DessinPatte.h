#pragma once

#include "core/model/Pastille.h"
#include "core/model/Patte.h"
#include "core/render/RepereRendu.h"

#include <cstdint>

class SurfaceDessin;

// A lead of a component type: one line from its pad (item NumPastille of the
// type's pads as the component places them, see PastillesComposant.h) to its
// end, placed like the pads (see DessinPastille.h). A lead whose NumPastille
// names no pad draws nothing.

// The three views of a type: in the face view (X-Y) the line itself; in the
// top (X-Z) and side (Z-Y) views a bend up from the board plane at the pad and
// across at the lead's height to its end. Lines in each canvas's pen colour
// (Couleur is not used). wg is the width of the side view, hd the height of
// the top view; the type's origin lies at (CX, CY), the board plane at CZ.
void Dess3F(const Patte& patte, SurfaceDessin& Ctrl_Face, SurfaceDessin& Ctrl_Dessus, SurfaceDessin& Ctrl_Gauche,
            bool VFace, bool VDessus, bool VGauche, int16_t wg, int16_t hd, int32_t Couleur, float Echelle,
            int16_t CX, int16_t CY, int16_t CZ, const std::vector<Pastille>& Pastilles);

// A placement drawing on a printed band at (DX, DY), in the pen style the
// caller chose.
void Dess3(const Patte& patte, int32_t DX, int32_t DY, SurfaceDessin& Ctrl, const RepereImpr& Repere,
           int32_t Couleur, float Echelle, int32_t CompoX, int32_t CompoY, float CompoCos, float CompoSin,
           bool CompoRetourne, const std::vector<Pastille>& Pastilles);

// A placement image, in the pen style the caller chose.
void Dess2(const Patte& patte, SurfaceDessin& Ctrl, const RepereImage& Repere, int32_t Couleur, float Echelle,
           int16_t CompoX, int16_t CompoY, float CompoCos, float CompoSin, bool CompoRetourne,
           const std::vector<Pastille>& Pastilles);

// The editor's board picture: sets the pen style first, StyleFaceCachee for a
// mirrored component (seen through the board) and solid otherwise, and leaves
// it so. The window bounds are not used: leads are always drawn whole.
void Dess(const Patte& patte, SurfaceDessin& Ctrl, int16_t StyleFaceCachee, int32_t Couleur, float Echelle,
          int16_t BarreX, int16_t BarreY, int16_t XAmin, int16_t YAmin, int16_t XAmax, int16_t YAmax,
          int16_t CompoX, int16_t CompoY, float CompoCos, float CompoSin, bool CompoRetourne,
          const std::vector<Pastille>& Pastilles);
