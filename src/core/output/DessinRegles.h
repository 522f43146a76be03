#pragma once

class SurfaceRegles;

// The printable area of the page in twips, as the rulers read it.
struct ZoneTwips {
    double Gauche = 0;
    double Haut = 0;
    double Largeur = 0;
    double Hauteur = 0;
};

// The calibration sheet at true size: a 5-inch square grid lined every 50 mil
// and numbered every 200 mil on its four sides, the unit label below it and a
// protractor under that. Only the main class (the 200-mil lines, the numbers,
// the label, the 45-degree radii) is red, and only on a colour sheet.
void DessinerRegles(SurfaceRegles& surface, const ZoneTwips& zone, bool couleur);
