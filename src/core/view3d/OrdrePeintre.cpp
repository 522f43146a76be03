#include "core/view3d/OrdrePeintre.h"

#include <cmath>
#include <numeric>
#include <utility>

bool ClePlusGrande(float a, float b)
{
    if (std::isnan(a))
        return false;
    return std::isnan(b) || a > b;
}

namespace {

// A tournament tree over the positions still to place: each node holds the
// first position of the largest key below it, -1 when none is left.
class Tournoi {
public:
    explicit Tournoi(const std::vector<float>& cles) : cles_(cles)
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

    // The position's key changed, or with `retirer` it is placed.
    void Actualiser(int64_t position, bool retirer)
    {
        int64_t n = feuilles_ + position;
        noeuds_[static_cast<size_t>(n)] = retirer ? -1 : position;
        for (n /= 2; n >= 1; n /= 2)
            noeuds_[static_cast<size_t>(n)] = Meilleur(Noeud(2 * n), Noeud(2 * n + 1));
    }

private:
    int64_t Noeud(int64_t n) const { return noeuds_[static_cast<size_t>(n)]; }

    // The left one holds the lower positions, so it wins a tie.
    int64_t Meilleur(int64_t gauche, int64_t droite) const
    {
        if (gauche < 0)
            return droite;
        if (droite < 0)
            return gauche;
        return ClePlusGrande(cles_[static_cast<size_t>(droite)], cles_[static_cast<size_t>(gauche)]) ? droite
                                                                                                       : gauche;
    }

    const std::vector<float>& cles_;
    int64_t feuilles_ = 1;
    std::vector<int64_t> noeuds_;
};

}

std::vector<int64_t> OrdrePeintre(const std::vector<float>& clesDonnees)
{
    std::vector<float> cles = clesDonnees;
    std::vector<int64_t> ordre(cles.size());
    std::iota(ordre.begin(), ordre.end(), int64_t{0});
    Tournoi tournoi(cles);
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
