#pragma once

#include "core/common/Arrondi.h"
#include "core/render/PlacementCompo.h"
#include "core/render/ProduitSimple.h"

#include <cstdint>

// The editor's board picture as a target of the element drawings: a placed
// point is rounded to whole mil, then scrolled and scaled to unrounded pixels.
// Triangle vertices are rounded to whole pixels; they are held 32-bit, so a
// pad partly off a zoomed picture never overflows.
//
// Every target offers the same steps, which the element drawings combine:
// Avant (type point to the target's grid before any turn), Transformer (the
// render turn), Placer (both), VersCible (band offset, mirror or scroll: the
// pixel drawn).
class CibleEcran {
public:
    using Sommet = int32_t;

    CibleEcran(float echelle, int16_t barreX, int16_t barreY, const PlacementCompo& placement)
        : Echelle(echelle), BarreX(barreX), BarreY(barreY), Placement(placement)
    {
    }

    PointReel Avant(double x, double y) const
    {
        const PointReel p = Placement.Placer(x, y);
        return {ArrondiPairReel(p.X), ArrondiPairReel(p.Y)};
    }
    PointReel Transformer(PointReel p) const { return p; }
    PointReel Placer(double x, double y) const { return Avant(x, y); }
    PointReel VersCible(PointReel p) const
    {
        return {ProduitSimple(p.X - BarreX, Echelle), ProduitSimple(p.Y - BarreY, Echelle)};
    }

private:
    float Echelle;
    int16_t BarreX;
    int16_t BarreY;
    PlacementCompo Placement;
};
