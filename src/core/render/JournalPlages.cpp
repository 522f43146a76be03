/*
 * Notes one run with its colour cut to 24 bits; any other than not-xor clears Complet.
 */
#include "core/render/JournalPlages.h"

void JournalPlages::Noter(int32_t y, int32_t x1, int32_t x2, uint32_t couleur, bool nonXor)
{
    Plages.push_back({y, x1, x2, couleur & 0xFFFFFFu});
    if (!nonXor)
        Complet = false;
}
