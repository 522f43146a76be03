/*
 * Reads the leading number of the font size text, either to bound it or to step it by one.
 */
#include "core/output/TailleInfos.h"

#include "core/common/Arrondi.h"
#include "core/common/NombreEnTete.h"

#include <algorithm>

std::string BornerTaille(std::string_view texte)
{
    const double taille = LireNombreEnTete(texte).valeur;
    if (taille < 2)
        return "2";
    if (taille > 100)
        return "100";
    return std::string(texte);
}

std::string TailleMoins(std::string_view texte)
{
    // Clamping before the step keeps the result within 2 to 100: "2.5" rounds to 2, clamps to 3
    // and gives "2".
    const int64_t taille = std::clamp<int64_t>(ArrondiPair(LireNombreEnTete(texte).valeur), 3, 101);
    return std::to_string(taille - 1);
}

std::string TaillePlus(std::string_view texte)
{
    const int64_t taille = std::clamp<int64_t>(ArrondiPair(LireNombreEnTete(texte).valeur), 1, 99);
    return std::to_string(taille + 1);
}
