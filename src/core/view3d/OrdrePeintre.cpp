#include "core/view3d/OrdrePeintre.h"

#include "core/common/OrdreTriSelection.h"

#include <cmath>

bool ClePlusGrande(float a, float b)
{
    if (std::isnan(a))
        return false;
    return std::isnan(b) || a > b;
}

std::vector<int64_t> OrdrePeintre(const std::vector<float>& cles) { return OrdreTriSelection(cles, ClePlusGrande); }
