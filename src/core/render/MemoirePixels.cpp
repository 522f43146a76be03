#include "core/render/MemoirePixels.h"

// Blocks of eight pixels: one register in the clone built for processors
// with 256-bit vectors, two in the one built for any other.
__attribute__((target_clones("avx2", "default"))) void MemoirePixels::EcrireParHuit(uint32_t* pixels, int32_t nombre,
                                                                                   uint32_t mot, bool nonXor)
{
    using Huit = uint32_t __attribute__((vector_size(32)));
    if (nonXor)
        EcrireParBlocs<true, Huit>(pixels, nombre, mot);
    else
        EcrireParBlocs<false, Huit>(pixels, nombre, mot);
}

void MemoirePixels::EcrireLongue(uint32_t* pixels, int32_t nombre, uint32_t mot, bool nonXor)
{
    EcrireParHuit(pixels, nombre, mot, nonXor);
}
