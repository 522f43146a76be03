#include "core/editor/TexteGeneral.h"

#include <algorithm>
#include <charconv>

std::string TexteGeneral(double valeur, char separateur)
{
    // to_chars, unlike printf, ignores the process locale that the UI sets.
    char tampon[64];
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::general, 15).ptr;
    std::string texte(tampon, fin);
    std::replace(texte.begin(), texte.end(), '.', separateur);
    return texte == "-0" ? "0" : texte;
}
