#pragma once

#include <string_view>

// A printer page as the calibration rulers draw on it: in twips from the
// printable area's corner, with a pen whose width is in printer dots. Texts
// are placed by the top-left corner of their cell, on an opaque background.
class SurfaceRegles {
public:
    virtual ~SurfaceRegles() = default;
    virtual double LargeurTexte(std::string_view texte) = 0;
    virtual double HauteurTexte(std::string_view texte) = 0;
    // Pen and fill colour: red, or black; the width is for the lines after it.
    virtual void Couleur(bool rouge) = 0;
    virtual void Epaisseur(int points) = 0;
    virtual void Trait(double x1, double y1, double x2, double y2) = 0;
    virtual void Texte(double x, double y, std::string_view texte) = 0;
};
