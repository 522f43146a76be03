/*
 * Formats a number by rounding it to a whole count of its smallest decimal step, then splitting
 * that count into integer and fraction parts.
 */
#include "core/editor/TexteDecimal.h"

#include "core/common/Arrondi.h"

#include <cmath>
#include <cstdint>

std::string TexteDecimal(double valeur, int decimalesMin, int decimalesMax, char separateur, bool zeroEnTete)
{
    int64_t puissance = 1;
    for (int i = 0; i < decimalesMax; ++i)
        puissance *= 10;
    const int64_t entier = ArrondiPair(std::fabs(valeur) * static_cast<double>(puissance));
    std::string decimales = std::to_string(entier % puissance);
    // Left-pads the fraction: 0.05 with two decimals is a count of 5, which becomes "05" rather
    // than "5".
    decimales.insert(0, static_cast<std::size_t>(decimalesMax) - decimales.size(), '0');
    if (decimalesMax == 0)
        decimales.clear();
    while (static_cast<int>(decimales.size()) > decimalesMin && decimales.back() == '0')
        decimales.pop_back();

    // No minus sign is written when rounding reaches zero: -0.001 with at most two decimals gives
    // "0".
    std::string texte = (valeur < 0 && entier != 0) ? "-" : "";
    const int64_t partieEntiere = entier / puissance;
    if (partieEntiere != 0 || zeroEnTete || decimales.empty())
        texte += std::to_string(partieEntiere);
    if (!decimales.empty())
        texte += separateur + decimales;
    return texte;
}
