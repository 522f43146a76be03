#include "core/render/PoliceTexteCuivre.h"

#include "core/render/PixelRendu.h"

#include <string>

int32_t HauteurPoliceTexteCuivre(double echelle, float taille)
{
    return PixelArrondi<int32_t>(echelle / static_cast<double>(EchelleReferencePolice) * static_cast<double>(taille));
}

int32_t EchappementTexteCuivre(int16_t angle, bool miroir)
{
    // Computed wide: a 16-bit result would overflow for an angle beyond 3276
    // degrees, which only a damaged document holds.
    return miroir ? 10 * int32_t{angle} + 1800 : 3600 - 10 * int32_t{angle};
}

PoliceLogique PoliceTexteCuivre(const TexteCuivre& texte, int32_t hauteur, int16_t angle, bool miroir)
{
    PoliceLogique police;
    police.Hauteur = hauteur;
    police.Echappement = EchappementTexteCuivre(angle, miroir);
    police.Graisse = texte.FBold ? 700 : 400;
    police.Italique = texte.FItalic;
    police.Souligne = texte.FUnderline;
    police.Barre = texte.FStrikethru;
    // The face name, one NUL, spaces up to the field's 32 characters.
    police.DefinirNomFace(texte.FName + '\0' + std::string(police.NomFace.size(), ' '));
    return police;
}
