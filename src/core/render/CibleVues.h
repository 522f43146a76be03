#pragma once

#include "core/render/PointReel.h"

#include <cstdint>

// The face view of a component type's three views as a target: a type point
// sits at the views' origin, unturned, unmirrored and unrounded, then scaled
// (see CibleEcran for the steps).
class CibleVues {
public:
    using Sommet = int32_t;

    CibleVues(float echelle, int16_t compoX, int16_t compoY) : Echelle(echelle), CompoX(compoX), CompoY(compoY) {}

    PointReel Avant(double x, double y) const { return {CompoX + x, CompoY + y}; }
    PointReel Transformer(PointReel p) const { return p; }
    PointReel Placer(double x, double y) const { return Avant(x, y); }
    PointReel VersCible(PointReel p) const
    {
        return {p.X * static_cast<double>(Echelle), p.Y * static_cast<double>(Echelle)};
    }

private:
    float Echelle;
    int16_t CompoX;
    int16_t CompoY;
};
