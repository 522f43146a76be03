#pragma once

#include <cstdint>
#include <vector>

// The order in which the faces are painted, farthest first: the order of a
// selection sort that, for each position j, takes the first position from j
// on holding the largest key and swaps it with j. Equal keys therefore end in
// the order those swaps give, not in their first order (keys 1, 2, 1, 3 give
// 3, 1, 2, 0), as OrdreTriSelection works it out.
//
// A key that is not a number counts as smaller than any number and equal to
// another one, so such faces are painted last.
std::vector<int64_t> OrdrePeintre(const std::vector<float>& cles);

// The key order above: true when a is strictly larger than b.
bool ClePlusGrande(float a, float b);
