#pragma once

#include "core/common/Arrondi.h"
#include "core/render/ErreurRendu.h"

#include <cstdint>
#include <limits>

// Integer pixels of the two render targets: 16-bit on pictures (placement and
// artwork images), 32-bit on printed pages. A value that does not fit its
// target is refused with ErreurRendu, never wrapped.

template <typename Entier>
[[noreturn]] void RefuserHorsLimites()
{
    if constexpr (sizeof(Entier) <= 2)
        throw ErreurRendu(CleMessage{"ModuleTobrik", "RenduImageHorsLimites"});
    else
        throw ErreurRendu(CleMessage{"ModuleTobrik", "RenduPageHorsLimites"});
}

// A whole value checked against the target's range.
template <typename Entier>
Entier PixelVerifie(int64_t valeur)
{
    if (valeur < std::numeric_limits<Entier>::min() || valeur > std::numeric_limits<Entier>::max())
        RefuserHorsLimites<Entier>();
    return static_cast<Entier>(valeur);
}

// A real pixel value rounded (halves to even) into the target's range.
template <typename Entier>
Entier PixelArrondi(double valeur)
{
    if (valeur != valeur)
        RefuserHorsLimites<Entier>();
    return PixelVerifie<Entier>(ArrondiPair(valeur));
}

// The mirror convention of picture and page drawing: with `Mirroir` below 0
// the y stays; otherwise it is drawn at Mirroir - 1 - y, which mirrors the
// drawing top to bottom inside a height of `Mirroir` pixels.
template <typename Entier>
Entier MiroirPixel(double mirroir, Entier y)
{
    if (!(mirroir >= 0))
        return y;
    return PixelArrondi<Entier>(mirroir - 1.0 - static_cast<double>(y));
}
