#pragma once

#include "core/language/CleMessage.h"

#include <array>

// The words of the component-type editor's section that name a pad shape or a
// solid primitive by its code, 0 to 7: list lines, icon tooltips.
inline constexpr std::array<CleMessage, 8> ClesFormesPastille = {
    CleMessage{"TypeCompoEdit", "ChoixPast0"}, CleMessage{"TypeCompoEdit", "ChoixPast1"},
    CleMessage{"TypeCompoEdit", "ChoixPast2"}, CleMessage{"TypeCompoEdit", "ChoixPast3"},
    CleMessage{"TypeCompoEdit", "ChoixPast4"}, CleMessage{"TypeCompoEdit", "ChoixPast5"},
    CleMessage{"TypeCompoEdit", "ChoixPast6"}, CleMessage{"TypeCompoEdit", "ChoixPast7"},
};

inline constexpr std::array<CleMessage, 8> ClesPrimitivesSolide = {
    CleMessage{"TypeCompoEdit", "ChoixSol0"}, CleMessage{"TypeCompoEdit", "ChoixSol1"},
    CleMessage{"TypeCompoEdit", "ChoixSol2"}, CleMessage{"TypeCompoEdit", "ChoixSol3"},
    CleMessage{"TypeCompoEdit", "ChoixSol4"}, CleMessage{"TypeCompoEdit", "ChoixSol5"},
    CleMessage{"TypeCompoEdit", "ChoixSol6"}, CleMessage{"TypeCompoEdit", "ChoixSol7"},
};
