#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// The selection sort by exchange as it is meant, quadratic: for each position
// j, the first position from j on whose key no later key comes strictly
// before is exchanged with j. Gives, for each place, the key's first position.
template <class Cle, class Avant>
std::vector<int64_t> TriSelectionLitteral(std::vector<Cle> cles, Avant avant)
{
    std::vector<int64_t> ordre(cles.size());
    for (size_t i = 0; i < ordre.size(); ++i)
        ordre[i] = static_cast<int64_t>(i);
    for (size_t j = 0; j < cles.size(); ++j) {
        size_t meilleur = j;
        for (size_t k = j + 1; k < cles.size(); ++k)
            if (avant(cles[k], cles[meilleur]))
                meilleur = k;
        std::swap(cles[j], cles[meilleur]);
        std::swap(ordre[j], ordre[meilleur]);
    }
    return ordre;
}
