#pragma once

#include "core/common/Arrondi.h"

#include <cstdint>
#include <optional>

// A board coordinate or width from a computed length: rounded half to even,
// or nothing when it does not fit a signed 16-bit integer (an infinity or a
// NaN never fits).
inline std::optional<int16_t> Entier16(double valeur)
{
    if (!(valeur > -32768.5 && valeur < 32767.5))
        return std::nullopt;
    return static_cast<int16_t>(ArrondiPair(valeur));
}
