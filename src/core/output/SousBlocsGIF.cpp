/*
 * Flushes a partly filled last byte, then appends the unfinished sub-block, skipping it when
 * empty.
 */
#include "core/output/SousBlocsGIF.h"

void SousBlocsGIF::Terminer()
{
    if (BitsEnAttente > 0)
        AjouterOctet(static_cast<uint8_t>(Accumulateur));
    Accumulateur = 0;
    BitsEnAttente = 0;
    if (Bloc[0] > 0)
        Complets_.append(reinterpret_cast<const char*>(Bloc.data()), Bloc[0] + 1u);
    Bloc[0] = 0;
}
