#include "core/render/MemoirePixels.h"

// Blocks of sixteen pixels: one register where the processor has 512-bit
// vectors, two or four where it has narrower ones.
__attribute__((target_clones("avx2", "default"))) void MemoirePixels::EcrireLongue(uint32_t* pixels, int32_t nombre,
                                                                                  uint32_t mot, bool nonXor)
{
    using Huit = uint32_t __attribute__((vector_size(32)));
    if (nonXor)
        EcrireParBlocs<true, Huit>(pixels, nombre, mot);
    else
        EcrireParBlocs<false, Huit>(pixels, nombre, mot);
}
