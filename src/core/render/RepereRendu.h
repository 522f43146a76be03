#pragma once

#include "core/render/PixelRendu.h"

#include <cstdint>

// The turn of a printed or exported drawing about the centre of the work area:
// 0, 90, 180 or 270 degrees (with y downward, 90 is a quarter turn clockwise
// on the page). `RepereImage` serves pictures in 16-bit pixels, `RepereImpr`
// printed pages in 32-bit pixels. A render sets its transform at its start;
// the element drawings then pass every pixel point and every text angle
// through it. Both start as the identity.
//
// Results that leave the target's range raise ErreurRendu rather than wrap.
template <typename Entier>
class RepereRendu {
public:
    struct Etendue {
        Entier Largeur;
        Entier Hauteur;
    };

    Entier CentreX = 0;   // centre of the unturned drawing
    Entier CentreY = 0;
    Entier CentreRX = 0;  // centre of the turned drawing (the target)
    Entier CentreRY = 0;
    int16_t Rotation = 0; // 0, 90, 180 or 270; any other value turns nothing

    void Init(Entier centreX, Entier centreY, Entier centreRX, Entier centreRY, int16_t rotation)
    {
        CentreX = centreX;
        CentreY = centreY;
        CentreRX = centreRX;
        CentreRY = centreRY;
        Rotation = rotation;
    }

    // Sets the transform for a render of an unturned extent of `largeur` by
    // `hauteur` pixels: centred on the extent, re-centred in the turned one.
    // Returns the turned extent (width and height exchanged at 90 and 270).
    Etendue InitPourEtendue(int64_t largeur, int64_t hauteur, int16_t rotation)
    {
        const Entier l = PixelVerifie<Entier>(largeur);
        const Entier h = PixelVerifie<Entier>(hauteur);
        const bool tourne = rotation == 90 || rotation == 270;
        const Etendue etendue{tourne ? h : l, tourne ? l : h};
        Init(PixelArrondi<Entier>(l / 2.0), PixelArrondi<Entier>(h / 2.0),
             PixelArrondi<Entier>(etendue.Largeur / 2.0), PixelArrondi<Entier>(etendue.Hauteur / 2.0), rotation);
        return etendue;
    }

    void TransformerPoint(Entier& x, Entier& y) const
    {
        const int64_t xr = int64_t{x} - CentreX;
        const int64_t yr = int64_t{y} - CentreY;
        int64_t xt = xr + CentreRX;
        int64_t yt = yr + CentreRY;
        switch (Rotation) {
        case 90:
            xt = CentreRX - yr;
            yt = xr + CentreRY;
            break;
        case 180:
            xt = CentreRX - xr;
            yt = CentreRY - yr;
            break;
        case 270:
            xt = yr + CentreRX;
            yt = CentreRY - xr;
            break;
        default:
            break;
        }
        const Entier xv = PixelVerifie<Entier>(xt);
        y = PixelVerifie<Entier>(yt);
        x = xv;
    }

    // Adds the turn to a text angle in degrees, without reducing it modulo 360.
    void TransformerAngle(int16_t& angle) const
    {
        const int64_t somme = int64_t{angle} + Rotation;
        if (somme < INT16_MIN || somme > INT16_MAX)
            RefuserHorsLimites<Entier>();
        angle = static_cast<int16_t>(somme);
    }
};

using RepereImage = RepereRendu<int16_t>;
using RepereImpr = RepereRendu<int32_t>;
