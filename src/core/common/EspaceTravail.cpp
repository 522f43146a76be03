/*
 * Gives the screen area a window mode works in: the whole screen, the system work area, or a
 * custom rectangle clamped onto the screen.
 */
#include "core/common/EspaceTravail.h"

RectangleTwips BornerEspacePerso(RectangleTwips perso, const MesuresEcran& ecran)
{
    // Minimum sizes in twips: at 15 twips per pixel, 800 pixels is 12000.
    const double largeurMini = 800 * ecran.TwipsParPixelX;
    const double hauteurMini = 600 * ecran.TwipsParPixelY;
    // The minimum is applied before the screen maximum, so on a narrow screen the maximum wins.
    if (perso.Width < largeurMini)
        perso.Width = largeurMini;
    if (perso.Height < hauteurMini)
        perso.Height = hauteurMini;
    if (perso.Width > ecran.LargeurEcran)
        perso.Width = ecran.LargeurEcran;
    if (perso.Height > ecran.HauteurEcran)
        perso.Height = ecran.HauteurEcran;
    // Left is clamped at 0 before the right edge is checked. Once the width is at most the
    // screen's, screen minus width is never negative, so the area ends fully on the screen.
    if (perso.Left < 0)
        perso.Left = 0;
    if (perso.Top < 0)
        perso.Top = 0;
    // Example: a screen 19200 wide, Left 15000 and Width 9000 reach 24000, so Left becomes 10200.
    if (perso.Left + perso.Width > ecran.LargeurEcran)
        perso.Left = ecran.LargeurEcran - perso.Width;
    if (perso.Top + perso.Height > ecran.HauteurEcran)
        perso.Top = ecran.HauteurEcran - perso.Height;
    return perso;
}

RectangleTwips CalculerEspaceTravail(int16_t modeEspace, const RectangleTwips& perso, const MesuresEcran& ecran)
{
    switch (modeEspace) {
    case 1:
        return {0, 0, ecran.LargeurEcran, ecran.HauteurEcran};
    case 3:
        return BornerEspacePerso(perso, ecran);
    default:
        return ecran.SurfaceUtile;
    }
}
