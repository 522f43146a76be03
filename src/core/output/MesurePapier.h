#pragma once

// A printer's sheet as the print dialogs measure it, in inches from the
// sheet's top-left corner, with the size of one printer pixel in twips.
struct MesurePapier {
    double ZoneGauche = 0;     // printable area
    double ZoneHaut = 0;
    double ZoneLargeur = 0;
    double ZoneHauteur = 0;
    double LargeurFeuille = 0; // whole sheet
    double HauteurFeuille = 0;
    double TwipsParPixelX = 1;
    double TwipsParPixelY = 1;
};
