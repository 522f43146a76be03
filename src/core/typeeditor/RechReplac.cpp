/*
 * Searches and replaces in UTF-8 text on decoded code points, so positions and lengths count
 * characters, not bytes. The text, pattern and replacement are each decoded once. The decoded text
 * is rewritten in place, and it is encoded back only after every replacement has stayed within the
 * 16-bit limit.
 */
#include "core/typeeditor/RechReplac.h"

#include "core/common/CasseCp1252.h"
#include "core/common/CodePage1252.h"

#include <cstdint>

namespace {

std::u32string Caracteres(std::string_view texte)
{
    std::u32string caracteres;
    size_t position = 0;
    while (position < texte.size())
        caracteres.push_back(LirePointUtf8(texte, position));
    return caracteres;
}

std::string EnUtf8(const std::u32string& caracteres)
{
    std::string texte;
    for (const char32_t point : caracteres)
        AjouterUtf8(texte, point);
    return texte;
}

bool Egaux(char32_t a, char32_t b, bool respecterCasse)
{
    return respecterCasse ? a == b : MajusculeCp1252(a) == MajusculeCp1252(b);
}

// The 0-based place of the first occurrence at or after `debut`, or npos.
size_t Chercher(const std::u32string& texte, const std::u32string& motif, size_t debut, bool respecterCasse)
{
    // A plain scan: each start is tried against the whole pattern and stops at the first mismatch.
    // The loop bound keeps place + i inside `texte`.
    for (size_t place = debut; place + motif.size() <= texte.size(); ++place) {
        size_t i = 0;
        while (i < motif.size() && Egaux(texte[place + i], motif[i], respecterCasse))
            ++i;
        if (i == motif.size())
            return place;
    }
    return std::u32string::npos;
}

} // namespace

bool Rech_Replac(std::string& Texte, std::string_view Rech, std::string_view Replac, bool respecterCasse)
{
    if (Rech.empty())
        return true;
    constexpr size_t PlaceMax = INT16_MAX;
    std::u32string texte = Caracteres(Texte);
    const std::u32string motif = Caracteres(Rech);
    const std::u32string remplacement = Caracteres(Replac);
    // `debut` counts from 1 and Chercher counts from 0, hence the -1. A match at index 4 is
    // position 5.
    size_t debut = 1;
    for (;;) {
        const size_t place = Chercher(texte, motif, debut - 1, respecterCasse);
        if (place == std::u32string::npos)
            break;
        const size_t position = place + 1;
        // Returning here leaves `Texte` as it was, because it is assigned only after the loop.
        if (position > PlaceMax || position + remplacement.size() > PlaceMax)
            return false;
        texte.replace(place, motif.size(), remplacement);
        // The next search starts just after the inserted text, so a replacement that contains the
        // pattern is not searched again.
        debut = position + remplacement.size();
    }
    Texte = EnUtf8(texte);
    return true;
}
