#pragma once

#include "core/model/Pastille.h"
#include "core/render/RepereRendu.h"

#include <cstdint>

class SurfaceDessin;
struct TaillesPastille;

// A pad of a component type drawn on each target, at the placement its
// component hands it (centre CompoX, CompoY in mil; direction CompoCos,
// CompoSin; CompoRetourne mirrors the type's y before the turn; CompoCoefPast
// the component's pad factor, per mille).
//
// The caller sets the canvas state: FillStyle solid, FillColor and ForeColor
// equal to Couleur. A pad is a circle, or a box when its sides stand square
// to the target, or else two filled triangles; a drilled pad (odd shape code)
// then gets its hole, after which FillColor and ForeColor are Couleur again.
// Picture and band targets pass every pixel through the render transform
// (`Repere`) and raise ErreurRendu for a pixel beyond their range.

// The face view of a type's three views, at its origin (CompoX, CompoY).
void Dess3F(const Pastille& p, SurfaceDessin& Ctrl, int32_t Couleur, float Echelle, int16_t CompoX, int16_t CompoY);

// A placement drawing on a printed band at offset (DX, DY).
void Dess3(const Pastille& p, int32_t DX, int32_t DY, SurfaceDessin& Ctrl, const RepereImpr& Repere,
           int32_t Couleur, float Echelle, int32_t CompoX, int32_t CompoY, float CompoCos, float CompoSin,
           bool CompoRetourne, int16_t CompoCoefPast);

// A placement image.
void Dess2(const Pastille& p, SurfaceDessin& Ctrl, const RepereImage& Repere, int32_t Couleur, float Echelle,
           int16_t CompoX, int16_t CompoY, float CompoCos, float CompoSin, bool CompoRetourne,
           int16_t CompoCoefPast);

// The editor's board picture, its top-left corner at board point (BarreX,
// BarreY); a pad whose margin square lies wholly outside the visible window
// (XAmin, YAmin)-(XAmax, YAmax) is skipped.
void Dess(const Pastille& p, SurfaceDessin& Ctrl, int32_t Couleur, float Echelle, int16_t BarreX, int16_t BarreY,
          int16_t XAmin, int16_t YAmin, int16_t XAmax, int16_t YAmax, int16_t CompoX, int16_t CompoY,
          float CompoCos, float CompoSin, bool CompoRetourne, int16_t CompoCoefPast);
// The same with the pad's sizes (TaillesPastille::Ecran) and margin
// (MargePastilleEcran) worked out once for its component's type.
void Dess(const Pastille& p, const TaillesPastille& Tailles, int64_t Marge, SurfaceDessin& Ctrl, int32_t Couleur,
          float Echelle, int16_t BarreX, int16_t BarreY, int16_t XAmin, int16_t YAmin, int16_t XAmax, int16_t YAmax,
          int16_t CompoX, int16_t CompoY, float CompoCos, float CompoSin, bool CompoRetourne);

// A copper artwork image: NonPercee hides the hole, EpaisseurPM widens the
// pad (the ground-plane gap pass), CoefPastille is the artwork's pad factor,
// and Mirroir (the picture's height, or below 0 for none) mirrors every y.
void Typon(const Pastille& p, SurfaceDessin& Ctrl, const RepereImage& Repere, int32_t Couleur, bool NonPercee,
           double Echelle, int16_t EpaisseurPM, double CoefPastille, double Mirroir, int16_t CompoX,
           int16_t CompoY, float CompoCos, float CompoSin, bool CompoRetourne, int16_t CompoCoefPast);

// A copper artwork on a printed band at offset (DX, DY).
void ImprTypon(const Pastille& p, int32_t DX, int32_t DY, SurfaceDessin& Ctrl, const RepereImpr& Repere,
               int32_t Couleur, bool NonPercee, double Echelle, int16_t EpaisseurPM, double CoefPastille,
               int32_t Mirroir, int32_t CompoX, int32_t CompoY, float CompoCos, float CompoSin,
               bool CompoRetourne, int16_t CompoCoefPast);
