#include "core/output/CodeurGIF.h"

#include <algorithm>

namespace {

// Prefix codes go up to 510, the highest code the table hands out.
constexpr size_t TailleTable = 511 * 256;

} // namespace

CodeurGIF::CodeurGIF() : Generation(TailleTable, 0), Codes(TailleTable, 0) {}

void CodeurGIF::EffacerTable()
{
    Entrees = 0;
    if (++GenerationCourante == 0) {
        std::fill(Generation.begin(), Generation.end(), 0);
        GenerationCourante = 1;
    }
}

void CodeurGIF::EcrireEffacement()
{
    EffacerTable();
    Blocs.EcrireCode(CodeEffacement);
}

void CodeurGIF::CoderLigne(const uint8_t* indices, int32_t largeur)
{
    if (largeur <= 0)
        return;
    EcrireEffacement();
    uint32_t courant = indices[0];
    // The prefix of the second pixel is empty: its entry is counted but can
    // never match, so it is not stored.
    bool prefixeVide = true;
    for (int32_t i = 1; i < largeur; ++i) {
        const uint32_t pixel = indices[i];
        const size_t cle = courant * 256 + pixel;
        if (!prefixeVide && Generation[cle] == GenerationCourante) {
            courant = Codes[cle];
            continue;
        }
        Blocs.EcrireCode(courant);
        if (Entrees < EntreesMax) {
            if (!prefixeVide) {
                Generation[cle] = GenerationCourante;
                Codes[cle] = static_cast<uint16_t>(PremierCode + Entrees);
            }
            ++Entrees;
        } else {
            EcrireEffacement();
        }
        prefixeVide = false;
        courant = pixel;
    }
    Blocs.EcrireCode(courant);
}

void CodeurGIF::Terminer()
{
    Blocs.EcrireCode(CodeFin);
    Blocs.Terminer();
}
