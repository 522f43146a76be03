#include "core/view3d/OrdrePeintre.h"

#include "core/common/OrdreTriSelection.h"

#include <cmath>

bool ClePlusGrande(float a, float b)
{
    if (std::isnan(a))
        return false;
    return std::isnan(b) || a > b;
}

std::vector<int64_t> OrdrePeintre(const std::vector<float>& cles)
{
    // A lambda rather than the function's address, so that the comparison is inlined.
    return OrdreTriSelection(cles, [](float a, float b) { return ClePlusGrande(a, b); });
}
