/*
 * Works out where a window goes inside an area. CalculerPlacement leaves minimised or maximised
 * windows alone, sends sizable windows to PlacerRedimensionnable and fixed ones to PlacerFixe,
 * then pulls the resulting top-left corner back inside the area.
 */
#include "core/common/PlacementFenetre.h"

namespace {

RectangleTwips Centrer(RectangleTwips fenetre, const RectangleTwips& espace)
{
    // A 4000-wide window in an area at Left 0 and 10000 wide gets Left 3000. A window wider than
    // the area gets a Left before it, which GarderCoinDansEspace then corrects.
    fenetre.Left = espace.Left + (espace.Width - fenetre.Width) / 2;
    fenetre.Top = espace.Top + (espace.Height - fenetre.Height) / 2;
    return fenetre;
}

RectangleTwips PlacerRedimensionnable(RectangleTwips fenetre, int16_t mode, double w, double h,
                                      const RectangleTwips& espace)
{
    const auto& [L, T, W, H] = espace;
    if (mode == 3) {
        if (w > 0)
            fenetre.Width = w;
        if (h > 0)
            fenetre.Height = h;
        return Centrer(fenetre, espace);
    }
    if (mode == 5 || mode == 6 || mode == 7) {
        // Docking needs more than 1000 twips left in both directions; otherwise the window keeps
        // its current rectangle unchanged.
        if (!(W - w > 1000 && H - h > 1000))
            return fenetre;
        switch (mode) {
        case 5:
            return {L + w, T, W - w, h};
        case 6:
            return {L + w, T + h, W - w, H - h};
        default:
            // Mode 7 with w 3000, h 2000 and the area at 0, 0 gives Left 1000, Top 2000 and width
            // 2000.
            return {L + w - h, T + h, h, H - h};
        }
    }
    return espace;
}

RectangleTwips PlacerFixe(RectangleTwips fenetre, int16_t mode, const RectangleTwips& espace)
{
    switch (mode) {
    case 1:
        fenetre.Left = espace.Left;
        fenetre.Top = espace.Top;
        return fenetre;
    case 2:
        fenetre.Left = espace.Left + espace.Width - fenetre.Width;
        fenetre.Top = espace.Top + espace.Height - fenetre.Height;
        return fenetre;
    default:
        return Centrer(fenetre, espace);
    }
}

// A frame that started above or left of the area would hide its title bar,
// and with it the only handle to move the window.
RectangleTwips GarderCoinDansEspace(RectangleTwips fenetre, const RectangleTwips& espace)
{
    if (fenetre.Left < espace.Left)
        fenetre.Left = espace.Left;
    if (fenetre.Top < espace.Top)
        fenetre.Top = espace.Top;
    return fenetre;
}

} // namespace

RectangleTwips CalculerPlacement(const FenetreAPlacer& fenetre, int16_t mode, double w, double h,
                                 const RectangleTwips& espace)
{
    if (!fenetre.EtatNormal)
        return fenetre.Rectangle;
    if (fenetre.Redimensionnable)
        return GarderCoinDansEspace(PlacerRedimensionnable(fenetre.Rectangle, mode, w, h, espace), espace);
    return GarderCoinDansEspace(PlacerFixe(fenetre.Rectangle, mode, espace), espace);
}
