#pragma once

#include "core/render/PixelRendu.h"
#include "core/render/PlacementCompo.h"
#include "core/render/RepereRendu.h"

#include <cstdint>

// A picture (16-bit pixels) or a printed band (32-bit pixels) as a target of
// the element drawings: a placed point is scaled and rounded to whole pixels,
// turned by the render transform, then mirrored about the artwork's height
// (Mirroir >= 0) and offset by the band's position. A pixel that leaves the
// target's range raises ErreurRendu (see CibleEcran for the steps).
template <typename Entier>
class CibleEntiere {
public:
    using Sommet = Entier;

    CibleEntiere(double echelle, const RepereRendu<Entier>& repere, const PlacementCompo& placement,
                 int32_t dx = 0, int32_t dy = 0, double mirroir = -1)
        : Echelle(echelle), Repere(repere), Placement(placement), DX(dx), DY(dy), Mirroir(mirroir)
    {
    }

    PointReel Avant(double x, double y) const
    {
        const PointReel p = Placement.Placer(x, y);
        return {static_cast<double>(PixelArrondi<Entier>(p.X * Echelle)),
                static_cast<double>(PixelArrondi<Entier>(p.Y * Echelle))};
    }
    PointReel Transformer(PointReel p) const
    {
        Entier x = static_cast<Entier>(p.X), y = static_cast<Entier>(p.Y);
        Repere.TransformerPoint(x, y);
        return {static_cast<double>(x), static_cast<double>(y)};
    }
    PointReel Placer(double x, double y) const { return Transformer(Avant(x, y)); }
    // Where the whole drawing's column 0 lies on the target.
    int32_t DecalageX() const { return DX; }
    PointReel VersCible(PointReel p) const
    {
        const Entier y = MiroirPixel<Entier>(Mirroir, static_cast<Entier>(p.Y));
        return {static_cast<double>(PixelVerifie<int32_t>(DX + static_cast<int64_t>(p.X))),
                static_cast<double>(PixelVerifie<int32_t>(DY + static_cast<int64_t>(y)))};
    }

private:
    double Echelle;
    const RepereRendu<Entier>& Repere;
    PlacementCompo Placement;
    int32_t DX;
    int32_t DY;
    double Mirroir;
};

using CibleImage = CibleEntiere<int16_t>;
using CibleImpr = CibleEntiere<int32_t>;
