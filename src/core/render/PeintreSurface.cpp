#include "core/render/PeintreSurface.h"

#include "core/render/PinceauInterieur.h"
#include "core/render/TraceSegment.h"

void PeintreSurface::PeindreSegmentFin(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t couleur,
                                       bool pointille, bool nonXor)
{
    // The path keeps to the device by itself: its runs are not cut again.
    const PinceauInterieur pinceau(*this, nonXor);
    TraceSegment(x1, y1, x2, y2).Plages(pinceau.Largeur(), pinceau.Hauteur(), pointille,
                                        [&](int64_t y, int64_t debut, int64_t fin) {
                                            pinceau.Plage(y, debut, fin, couleur);
                                        });
}
