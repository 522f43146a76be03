#pragma once

#include "core/model/EtatCircuit.h"
#include "core/render/PixelRendu.h"
#include "core/render/RepereRendu.h"

#include <cstdint>

// The frame of one render, pictures (16-bit pixels) or printed pages (32-bit):
// the render transform, which turns the work area about its centre and
// re-centres it in the turned extent, that turned extent W' x H', and the
// board rectangle in turned pixels.
//
// Made before anything is drawn: a work area whose size, turned corners or
// board rectangle leave the target's range raises ErreurRendu here, so a
// render that cannot be drawn is refused whole rather than stopped halfway.
template <typename Entier>
struct CadreRendu {
    RepereRendu<Entier> Repere;
    Entier Largeur = 0;  // W'
    Entier Hauteur = 0;  // H'
    // Board rectangle: (L, T) from the top-left corner, (R, B) from the
    // bottom-right one, each passed through the transform.
    Entier L = 0, T = 0, R = 0, B = 0;

    // A point of the unturned extent, turned, or ErreurRendu.
    void Verifier(int64_t x, int64_t y) const
    {
        Entier px = PixelVerifie<Entier>(x), py = PixelVerifie<Entier>(y);
        Repere.TransformerPoint(px, py);
    }

    CadreRendu(int64_t largeur, int64_t hauteur, int16_t rotation, const EtatCircuit& circuit, double echelle)
    {
        const auto etendue = Repere.InitPourEtendue(largeur, hauteur, rotation);
        Largeur = etendue.Largeur;
        Hauteur = etendue.Hauteur;
        for (int64_t x : {int64_t{0}, largeur})
            for (int64_t y : {int64_t{0}, hauteur})
                Verifier(x, y);
        L = PixelArrondi<Entier>(circuit.MargeX1 * echelle);
        T = PixelArrondi<Entier>(circuit.MargeY1 * echelle);
        R = PixelArrondi<Entier>((circuit.TailleX - circuit.MargeX2) * echelle);
        B = PixelArrondi<Entier>((circuit.TailleY - circuit.MargeY2) * echelle);
        Repere.TransformerPoint(L, T);
        Repere.TransformerPoint(R, B);
    }
};

// The size in pixels of a picture of the whole work area at `echelle` pixels
// per mil, as the picture renderers expect their target: ErreurRendu when it
// exceeds a picture's 16-bit range, so the caller refuses before allocating.
inline RepereImage::Etendue EtendueImageCircuit(const EtatCircuit& circuit, double echelle)
{
    const int16_t largeur = PixelArrondi<int16_t>(circuit.TailleX * echelle);
    const int16_t hauteur = PixelArrondi<int16_t>(circuit.TailleY * echelle);
    if (largeur < 0 || hauteur < 0)
        RefuserHorsLimites<int16_t>();
    return {largeur, hauteur};
}
