#include "core/output/CodeurGIF.h"

#include <algorithm>

namespace {

// Prefix codes go up to 510, the highest code the table hands out. Keyed by
// the pixel first, so that a run of one colour, whose codes mostly follow one
// another, reads neighbouring entries.
constexpr size_t TailleTable = 256 * 512;

} // namespace

CodeurGIF::CodeurGIF() : Table(TailleTable, 0) {}

void CodeurGIF::EffacerTable()
{
    Entrees = 0;
    if (++GenerationCourante > GenerationMax) {
        std::fill(Table.begin(), Table.end(), 0);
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
        const size_t cle = pixel * 512 + courant;
        const uint32_t entree = Table[cle];
        if (entree >> BitsCode == GenerationCourante && !prefixeVide) {
            courant = PremierCode + (entree & 0xFF);
            continue;
        }
        Blocs.EcrireCode(courant);
        if (Entrees < EntreesMax) {
            if (!prefixeVide)
                Table[cle] = GenerationCourante << BitsCode | Entrees;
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
