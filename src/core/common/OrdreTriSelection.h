#pragma once

#include "core/common/TournoiSelection.h"

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

// The order a selection sort by exchange gives: for each position j from the
// first, the first position from j on whose key no later key comes strictly
// before (`avant(a, b)`: a comes strictly before b) is exchanged with j. Equal
// keys therefore end in the order those exchanges give, not in their first
// order (keys 1, 0, 1, 0 by "smaller first" give the positions 1, 3, 2, 0).
// Gives, for each place, the position the key held at first. Worked out in
// O(n log n) comparisons with a tournament tree, so that lists of any size
// sort at once; `avant` must be a strict weak order.
template <class Cle, class Avant>
std::vector<int64_t> OrdreTriSelection(std::vector<Cle> cles, Avant avant)
{
    std::vector<int64_t> ordre(cles.size());
    std::iota(ordre.begin(), ordre.end(), int64_t{0});
    TournoiSelection<Cle, Avant> tournoi(cles, avant);
    for (int64_t j = 0; j < static_cast<int64_t>(cles.size()); ++j) {
        const int64_t p = tournoi.Premier();
        if (p != j) {
            std::swap(cles[static_cast<size_t>(j)], cles[static_cast<size_t>(p)]);
            std::swap(ordre[static_cast<size_t>(j)], ordre[static_cast<size_t>(p)]);
            tournoi.Actualiser(p, false);
        }
        tournoi.Actualiser(j, true);
    }
    return ordre;
}
