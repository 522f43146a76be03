#include "core/render/PeintreSurface.h"

#include "core/render/TraceSegment.h"

void PeintreSurface::PeindreSegmentFin(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t couleur,
                                       bool pointille, bool nonXor)
{
    TraceSegment(x1, y1, x2, y2).Plages(Largeur(), Hauteur(), pointille, [&](int64_t y, int64_t debut, int64_t fin) {
        PeindrePlage(static_cast<int32_t>(y), static_cast<int32_t>(debut), static_cast<int32_t>(fin), couleur, nonXor);
    });
}
