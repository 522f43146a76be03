#pragma once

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
    const auto taille = static_cast<int64_t>(cles.size());
    int64_t feuilles = 1;
    while (feuilles < taille)
        feuilles *= 2;
    // Each node holds the first position of the first key below it, -1 when
    // every position below it is placed; a left child holds lower positions,
    // so it wins a tie.
    std::vector<int64_t> noeuds(static_cast<size_t>(2 * feuilles), -1);
    const auto meilleur = [&](int64_t n) {
        const int64_t gauche = noeuds[static_cast<size_t>(2 * n)];
        const int64_t droite = noeuds[static_cast<size_t>(2 * n + 1)];
        if (gauche < 0 || droite < 0)
            return gauche < 0 ? droite : gauche;
        return avant(cles[static_cast<size_t>(droite)], cles[static_cast<size_t>(gauche)]) ? droite : gauche;
    };
    const auto actualiser = [&](int64_t position, bool placee) {
        int64_t n = feuilles + position;
        noeuds[static_cast<size_t>(n)] = placee ? -1 : position;
        for (n /= 2; n >= 1; n /= 2)
            noeuds[static_cast<size_t>(n)] = meilleur(n);
    };
    for (int64_t i = 0; i < taille; ++i)
        noeuds[static_cast<size_t>(feuilles + i)] = i;
    for (int64_t n = feuilles - 1; n >= 1; --n)
        noeuds[static_cast<size_t>(n)] = meilleur(n);

    std::vector<int64_t> ordre(cles.size());
    std::iota(ordre.begin(), ordre.end(), int64_t{0});
    for (int64_t j = 0; j < taille; ++j) {
        const int64_t p = noeuds[1];
        if (p != j) {
            std::swap(cles[static_cast<size_t>(j)], cles[static_cast<size_t>(p)]);
            std::swap(ordre[static_cast<size_t>(j)], ordre[static_cast<size_t>(p)]);
            actualiser(p, false);
        }
        actualiser(j, true);
    }
    return ordre;
}
