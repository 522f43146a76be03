#pragma once

#include "core/model/Couches.h"
#include "core/render/SurfaceDessin.h"

#include <functional>
#include <string>

// A named drawing on a surface, for tables of primitives.
struct PrimitiveEssai {
    std::string nom;
    std::function<void(SurfaceDessin&)> tracer;
};

// The pen of the primitives' tables: two colours far from each other.
inline void PlumeEssai(SurfaceDessin& s, int largeur, int16_t style, int16_t remplissage)
{
    s.DrawWidth(largeur);
    s.DrawStyle(style);
    s.FillStyle(remplissage);
    s.ForeColor(CouleurRGB(200, 30, 90));
    s.FillColor(CouleurRGB(10, 220, 40));
}
