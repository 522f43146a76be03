#pragma once

#include "core/render/PointReel.h"
#include "core/render/ProduitSimple.h"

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
        return {ProduitSimple(p.X, Echelle), ProduitSimple(p.Y, Echelle)};
    }

private:
    float Echelle;
    int16_t CompoX;
    int16_t CompoY;
};
