/*
 * Implements the memory surface's queries and its painter. Pixels sit in one row-major vector of
 * colours that starts white. Poser is the only place a pixel is written, and it drops any point
 * off the surface; spans and segments go through it. Texts are recorded instead of drawn. CadreDe
 * and Compte read back what was painted.
 */
#include "SurfaceMemoire.h"

#include <algorithm>
#include <cstdlib>

SurfaceMemoire::Cadre SurfaceMemoire::CadreDe(uint32_t couleur) const
{
    // Starting at width, height, -1 and -1 lets the first matching pixel set all four bounds
    // through min and max.
    Cadre cadre{Memoire.L, Memoire.H, -1, -1};
    for (int32_t y = 0; y < Memoire.H; ++y)
        for (int32_t x = 0; x < Memoire.L; ++x)
            if (Pixel(x, y) == couleur) {
                cadre.X1 = std::min(cadre.X1, x);
                cadre.Y1 = std::min(cadre.Y1, y);
                cadre.X2 = std::max(cadre.X2, x);
                cadre.Y2 = std::max(cadre.Y2, y);
            }
    // With no match X2 stays -1, and the default Cadre (0, 0, -1, -1) is returned, which Vide
    // reports as empty.
    return cadre.X2 < 0 ? Cadre{} : cadre;
}

int64_t SurfaceMemoire::Compte(uint32_t couleur) const
{
    return std::count(Memoire.Pixels.begin(), Memoire.Pixels.end(), couleur);
}

void SurfaceMemoire::PeintreMemoire::Poser(int32_t x, int32_t y, uint32_t couleur, bool nonXor)
{
    if (x < 0 || y < 0 || x >= L || y >= H)
        return;
    uint32_t& p = Pixels[Index(x, y)];
    // Not-xor with black on white gives ~(0 ^ 0xFFFFFF) & 0xFFFFFF = 0, so black. The same stroke
    // again gives 0xFFFFFF, so a second pass restores the pixel. The mask keeps 24 bits.
    p = nonXor ? ~(couleur ^ p) & 0xFFFFFFu : couleur;
}

void SurfaceMemoire::PeintreMemoire::PeindrePlage(int32_t y, int32_t x1, int32_t x2, uint32_t couleur, bool nonXor)
{
    for (int32_t x = x1; x <= x2; ++x)
        Poser(x, y, couleur, nonXor);
}

void SurfaceMemoire::PeintreMemoire::PeindreSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t couleur,
                                                    int32_t, bool pointille, bool nonXor)
{
    // The pen width is not passed on, so every segment is one pixel wide.
    PeindreSegmentFin(x1, y1, x2, y2, couleur, pointille, nonXor);
}

DimensionsTexte SurfaceMemoire::PeintreMemoire::MesurerTexte(const PoliceLogique& police, std::string_view texte)
{
    // A negative height counts by its size. For example "ABC" at height 16 measures 3 × 16 / 2 =
    // 24 wide and 16 high.
    const int32_t hauteur = police.Hauteur == 0 ? 16 : std::abs(police.Hauteur);
    return {static_cast<int32_t>(texte.size()) * hauteur / 2, hauteur};
}

void SurfaceMemoire::PeintreMemoire::PeindreTexte(int32_t x, int32_t y, const PoliceLogique& police,
                                                  std::string_view texte, uint32_t couleur,
                                                  std::optional<uint32_t> fond, bool)
{
    // The text is stored with its font and optional background, never rasterised, so CadreDe and
    // Compte never see text.
    Textes.push_back({x, y, police, std::string(texte), couleur, fond});
}
