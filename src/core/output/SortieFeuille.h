#pragma once

#include <string_view>

// A printed page as the sheets lay text on it: sizes measured in the page's
// own current font, texts placed by the top-left corner of their cell, in
// printer pixels. Texts are UTF-8.
class SortieFeuille {
public:
    virtual ~SortieFeuille() = default;
    virtual double Largeur(std::string_view texte) = 0;
    // The line height of the current font (not the ink of the glyphs).
    virtual double Hauteur(std::string_view texte) = 0;
    virtual void Ecrire(int x, int y, std::string_view texte) = 0;
    virtual void NouvellePage() = 0;
    virtual void Gras(bool gras) = 0;
    virtual void Souligne(bool souligne) = 0;
};
