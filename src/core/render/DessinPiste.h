#pragma once

#include "core/model/Couches.h"
#include "core/model/Piste.h"
#include "core/render/RepereRendu.h"

#include <cstdint>

class SurfaceDessin;

// A track drawn on each target: one line per pair of consecutive nodes, from
// the later node to the earlier, all in one colour and one pen width (a width
// below one pixel is drawn one pixel wide). A track of one node draws nothing.
//
// On the placement targets the colour is the CU1 colour for a face-1 track
// with CU1 shown, the CU2 colour for a face-2 track with CU2 shown; otherwise
// nothing is drawn. The width is Largeur x Echelle held in single precision,
// truncated; placement pictures and pages round each node's product, held the
// same way, to a whole pixel.

// The editor's board picture (the window bounds are not used: tracks are
// always drawn whole).
void Dess(const Piste& piste, SurfaceDessin& Ctrl, const JeuCouleurs& Couleurs, const JeuLayers& Layers,
          float Echelle, int16_t BarreX, int16_t BarreY, int16_t XAmin, int16_t YAmin, int16_t XAmax, int16_t YAmax);

// A placement image.
void Dess2(const Piste& piste, SurfaceDessin& Ctrl, const RepereImage& Repere, const JeuCouleurs& Couleurs,
           const JeuLayers& Layers, float Echelle);

// A placement drawing on a printed band at (DX, DY).
void Dess3(const Piste& piste, int32_t DX, int32_t DY, SurfaceDessin& Ctrl, const RepereImpr& Repere,
           const JeuCouleurs& Couleurs, const JeuLayers& Layers, float Echelle);

// The copper artwork of face Cu (nothing for a track of another face), in
// Couleur, (Largeur x CoefPiste + EpaisseurPM) x Echelle x 1440 / TwipsPerPixel
// pixels wide, truncated; Mirroir as for the pads (DessinPastille.h).
void Typon(const Piste& piste, SurfaceDessin& Ctrl, const RepereImage& Repere, int32_t Couleur, int16_t Cu,
           double Echelle, double TwipsPerPixel, int16_t EpaisseurPM, double CoefPiste, double Mirroir);

// The same on a printed band at (DX, DY).
void ImprTypon(const Piste& piste, int32_t DX, int32_t DY, SurfaceDessin& Ctrl, const RepereImpr& Repere,
               int32_t Couleur, int16_t Cu, double Echelle, double TwipsPerPixel, int16_t EpaisseurPM,
               double CoefPiste, int32_t Mirroir);
