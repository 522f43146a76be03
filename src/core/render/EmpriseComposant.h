#pragma once

#include "core/model/Composant.h"
#include "core/model/TypeCompo.h"

#include <cstdint>
#include <optional>

class SurfaceDessin;

// How far the pads, bodies and leads of a type reach from its origin, in mil,
// whatever turn or mirror places them: distances from the origin do not
// change under either, so one figure per type serves every component.
struct PorteeType {
    double Formes = 0;           // bodies (outlines and circles whole) and lead ends
    double CentresPastilles = 0; // pad centres as the type holds them
    double Calibre = 0;          // the largest pad or hole size
};

PorteeType PorteeDe(const TypeCompo& type);

// A box of the editor picture's pixels, bounds included.
struct CadrePixels {
    double Gauche = 0, Haut = 0, Droite = 0, Bas = 0;
};

// A box holding every pixel the component's pads, bodies and leads can set on
// the editor view at pen width LargeurTrait (its texts apart), or nothing when
// the scale gives no bound. It is the square of half side R x Echelle + pen +
// 2 pixels about the component's centre, R being the type's reach (the pads'
// widened by their sizes times the component's factor; for a stretchable
// type, its pads at the ends of its line) and 1 mil for the rounding of every
// placed point to whole mil. The 2 pixels hold the rounding of each shape's
// defining point to a pixel (half a pixel, and a little for single-precision
// products) and how far a shape reaches past those points: a circle its
// radius and the pen's width, a segment half the pen's width and a pixel, a
// box its outline. A relative millionth covers single-precision directions.
std::optional<CadrePixels> EmpriseFormesEcran(const Composant& c, const PorteeType& portee, float Echelle,
                                              int16_t BarreX, int16_t BarreY, int32_t LargeurTrait);

// Whether no pixel of the component's pads, bodies and leads can fall on the
// surface at its current pen width.
bool FormesHorsImage(const Composant& c, const PorteeType& portee, const SurfaceDessin& Ctrl, float Echelle,
                     int16_t BarreX, int16_t BarreY);
