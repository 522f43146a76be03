#pragma once

#include "core/render/CederBoucle.h"
#include "core/render/ImageDessin.h"
#include "core/render/SurfaceDessin.h"

#include <cstdint>
#include <functional>

// The screen's size in pixels: the largest picture a band may take.
struct TailleEcran {
    int32_t Largeur = 0;
    int32_t Hauteur = 0;
};

// One band of a printed drawing. Column i and row j of the band grid; a point
// that the renderer transforms to pixel (x, y) of the whole drawing lands on
// the band at (x + DX, y + DYn), or, drawn at (x + DX, DYf + H' - 1 - y) in a
// band that is then turned upside down, at the same place.
struct Bande {
    int32_t Largeur = 0;  // bw: the screen's width, the last column the remainder
    int32_t Hauteur = 0;  // bh
    int32_t DX = 0;       // -(i x sw)
    int32_t DYn = 0;      // -(j x sh)
    int32_t DYf = 0;      // j x sh + bh - H'
    int32_t PageX = 0;    // i x sw + PosX: where the band goes on the page
    int32_t PageY = 0;    // j x sh + PosY
    int32_t Colonne = 0;  // i
    int32_t Rangee = 0;   // j
};

// How a drawing of W' x H' printer pixels, its top-left corner at (PosX, PosY)
// on the page, is cut into screen-sized bands: nx + 1 columns and ny + 1 rows,
// the last of each taking the remainder. Every band's page position and
// offsets are checked when the plan is made, so that a drawing whose page
// coordinates cannot be held is refused (ErreurRendu) before anything is
// drawn: a screen below one pixel, band counts beyond 16 bits, page positions
// beyond what a page placement holds exactly.
class PlanBandes {
public:
    PlanBandes(TailleEcran ecran, int32_t largeur, int32_t hauteur, int32_t PosX, int32_t PosY);

    int32_t Colonnes() const { return NX + 1; }
    int32_t Rangees() const { return NY + 1; }
    TailleEcran Ecran() const { return {SW, SH}; }
    int32_t Largeur() const { return LargeurTournee; }  // W'
    int32_t Hauteur() const { return HauteurTournee; }  // H'
    // Band of column i and row j; one of zero width or height holds nothing.
    Bande BandeDe(int32_t i, int32_t j) const;

private:
    int32_t SW, SH;  // screen size
    int32_t NX, NY;  // trunc(W' / sw), trunc(H' / sh)
    int32_t LargeurTournee, HauteurTournee;
    int32_t PosX, PosY;
};

// The band scheme of printing: a page drawing far larger than any picture the
// screen holds goes through the scratch picture `Ctrl`, one band at a time,
// columns outer and rows inner. For each band the scratch picture is resized
// to the band and cleared, the renderer draws the band, and the band is shown
// and placed on the page at its own size (no scaling), then the event loop
// gets its turn. A band of zero width or height (a drawing an exact multiple
// of the screen) adds nothing to the page and is skipped.
class ImpressionBandes {
public:
    ImpressionBandes(SurfaceDessin& page, ImageDessin& ctrl, TailleEcran ecran, CederBoucle ceder)
        : Page(page), Ctrl(ctrl), Ecran(ecran), Boucle(std::move(ceder))
    {
    }

    SurfaceDessin& Page;
    ImageDessin& Ctrl;
    TailleEcran Ecran;
    CederBoucle Boucle;  // the yield after each band

    PlanBandes Plan(int32_t largeur, int32_t hauteur, int32_t PosX, int32_t PosY) const
    {
        return PlanBandes(Ecran, largeur, hauteur, PosX, PosY);
    }
    void Imprimer(const PlanBandes& plan, const std::function<void(const Bande&)>& dessinerBande);
};
