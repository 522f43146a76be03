#include "core/view3d/Formater.h"

#include <algorithm>
#include <charconv>

std::string Formater(float x)
{
    // to_chars ignores the process locale that the UI sets.
    char tampon[32];
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::general, 7).ptr;
    std::string texte(tampon, fin);
    std::replace(texte.begin(), texte.end(), 'e', 'E');
    return texte == "-0" ? "0" : texte;
}
