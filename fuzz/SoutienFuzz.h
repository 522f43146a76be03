#pragma once

// What every fuzz target needs: a message box that shows nothing and a check
// that stops the run, so that libFuzzer keeps the input.
#include "core/common/BoiteMuette.h"

#include <cstdlib>

inline void Exiger(bool condition)
{
    if (!condition)
        std::abort();
}
