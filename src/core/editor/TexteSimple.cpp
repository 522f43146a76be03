/*
 * Writes a float as its shortest round-trip text with the given separator, turning "-0" into "0".
 */
#include "core/editor/TexteSimple.h"

#include <algorithm>
#include <charconv>

std::string TexteSimple(float valeur, char separateur)
{
    char tampon[64];
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur).ptr;
    std::string texte(tampon, fin);
    std::replace(texte.begin(), texte.end(), '.', separateur);
    return texte == "-0" ? "0" : texte;
}
