#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A tournament tree over the positions still to place: each node holds the
// first position of the first key below it, -1 when every position below it
// is placed; a left child holds lower positions, so it wins a tie.
template <class Cle, class Avant>
class TournoiSelection {
public:
    TournoiSelection(const std::vector<Cle>& cles, Avant avant) : cles_(cles), avant_(avant)
    {
        while (feuilles_ < static_cast<int64_t>(cles.size()))
            feuilles_ *= 2;
        noeuds_.assign(static_cast<size_t>(2 * feuilles_), -1);
        for (int64_t i = 0; i < static_cast<int64_t>(cles.size()); ++i)
            noeuds_[static_cast<size_t>(feuilles_ + i)] = i;
        for (int64_t n = feuilles_ - 1; n >= 1; --n)
            noeuds_[static_cast<size_t>(n)] = Meilleur(Noeud(2 * n), Noeud(2 * n + 1));
    }

    int64_t Premier() const { return Noeud(1); }

    // The position's key changed, or with `placee` it is placed.
    void Actualiser(int64_t position, bool placee)
    {
        int64_t n = feuilles_ + position;
        noeuds_[static_cast<size_t>(n)] = placee ? -1 : position;
        for (n /= 2; n >= 1; n /= 2)
            noeuds_[static_cast<size_t>(n)] = Meilleur(Noeud(2 * n), Noeud(2 * n + 1));
    }

private:
    int64_t Noeud(int64_t n) const { return noeuds_[static_cast<size_t>(n)]; }

    int64_t Meilleur(int64_t gauche, int64_t droite) const
    {
        if (gauche < 0)
            return droite;
        if (droite < 0)
            return gauche;
        return avant_(cles_[static_cast<size_t>(droite)], cles_[static_cast<size_t>(gauche)]) ? droite : gauche;
    }

    const std::vector<Cle>& cles_;
    Avant avant_;
    int64_t feuilles_ = 1;
    std::vector<int64_t> noeuds_;
};
