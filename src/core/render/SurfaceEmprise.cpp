/*
 * Widens the gathered box at each device call instead of setting pixels, ignoring colour and mode.
 * Runs and placed pictures add exactly their own pixels, while segments and texts add a margin
 * that covers any stroke or turn.
 */
#include "core/render/SurfaceEmprise.h"

#include <cstdlib>

void SurfaceEmprise::Enregistreur::PeindrePlage(int32_t y, int32_t x1, int32_t x2, uint32_t, bool)
{
    Emprise.Ajouter(x1, y, x2, y);
}

void SurfaceEmprise::Enregistreur::PeindreSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t,
                                                  int32_t largeur, bool, bool)
{
    // One pixel beyond the pen width on every side: a width-3 segment from (10, 5) to (20, 5) adds
    // (6, 1) to (24, 9).
    const int64_t marge = int64_t{largeur} + 1;
    Emprise.Ajouter(int64_t{std::min(x1, x2)} - marge, int64_t{std::min(y1, y2)} - marge,
                    int64_t{std::max(x1, x2)} + marge, int64_t{std::max(y1, y2)} + marge);
}

DimensionsTexte SurfaceEmprise::Enregistreur::MesurerTexte(const PoliceLogique& police, std::string_view texte)
{
    return Mesure.MesurerTexte(police, texte);
}

void SurfaceEmprise::Enregistreur::PeindreTexte(int32_t x, int32_t y, const PoliceLogique& police,
                                                std::string_view texte, uint32_t, std::optional<uint32_t>, bool)
{
    const DimensionsTexte dimensions = MesurerTexte(police, texte);
    // A square about the turning corner, large enough for any escapement: width 40 and height 11
    // give a reach of 64, so (x - 64, y - 64) to (x + 64, y + 64).
    const int64_t portee = int64_t{std::abs(dimensions.Largeur)} + 2 * int64_t{std::abs(dimensions.Hauteur)} + 2;
    Emprise.Ajouter(x - portee, y - portee, x + portee, y + portee);
}

void SurfaceEmprise::Enregistreur::PeindreImage(const ImageDessin&, int32_t x, int32_t y, int32_t largeur,
                                                int32_t hauteur)
{
    Emprise.Ajouter(x, y, int64_t{x} + largeur - 1, int64_t{y} + hauteur - 1);
}
