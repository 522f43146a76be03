#pragma once

#include "core/render/VueType.h"

#include <cstdint>

class SurfaceDessin;

// A view of a component type drawn on a picture, at `Echelle` pixels per mil:
//
//   face view       pixel (E x, E y)
//   view from above pixel (E x, hd - E z), hd the picture's height
//   left view       pixel (wg - E z, E y), wg the picture's width
//
// Pixels are single precision and not rounded here (the surface rounds them).
class VueTypeSurface : public VueType {
public:
    enum class Sorte { Face, Dessus, Gauche };

    // `bord` is hd for the view from above, wg for the left view, unused for
    // the face view.
    VueTypeSurface(SurfaceDessin& surface, Sorte sorte, float echelle, int32_t bord)
        : Surface(surface), SorteVue(sorte), Echelle(echelle), Bord(bord)
    {
    }

    void Ligne(double h1, double v1, double h2, double v2) override;
    void Cercle(double h, double v, double rayon, std::optional<double> aspect = std::nullopt) override;
    void Point(double h, double v, uint32_t couleur) override;

    float PixelX(double h) const;
    float PixelY(double v) const;

private:
    SurfaceDessin& Surface;
    Sorte SorteVue;
    float Echelle;
    int32_t Bord;
};
