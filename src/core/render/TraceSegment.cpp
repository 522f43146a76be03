#include "core/render/TraceSegment.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The first k of [debut, fin] for which `vrai` holds, `vrai` being false then
// true along the range; fin + 1 when it never holds.
template <class Predicat>
int64_t PremierVrai(int64_t debut, int64_t fin, Predicat vrai)
{
    int64_t bas = debut, haut = fin + 1;
    while (bas < haut) {
        const int64_t milieu = bas + (haut - bas) / 2;
        if (vrai(milieu))
            haut = milieu;
        else
            bas = milieu + 1;
    }
    return bas;
}

} // namespace

TraceSegment::TraceSegment(int64_t x1, int64_t y1, int64_t x2, int64_t y2)
    : MajeurX(std::llabs(x2 - x1) >= std::llabs(y2 - y1))
{
    const int64_t debutMajeur = MajeurX ? x1 : y1, finMajeur = MajeurX ? x2 : y2;
    MajeurDepart = debutMajeur;
    MineurDepart = MajeurX ? y1 : x1;
    PasMajeur = finMajeur >= debutMajeur ? 1 : -1;
    Longueur = std::llabs(finMajeur - debutMajeur);
    EcartMineur = (MajeurX ? y2 : x2) - MineurDepart;
}

bool TraceSegment::Etapes(int64_t limiteMajeur, int64_t limiteMineur, int64_t& premiere, int64_t& derniere) const
{
    if (PasMajeur > 0) {
        premiere = std::max<int64_t>(0, -MajeurDepart);
        derniere = std::min(Longueur, limiteMajeur - 1 - MajeurDepart);
    } else {
        premiere = std::max<int64_t>(0, MajeurDepart - (limiteMajeur - 1));
        derniere = std::min(Longueur, MajeurDepart);
    }
    if (premiere > derniere)
        return false;
    // Across, the pixel moves one way only: the steps inside form one range,
    // all of them when both ends are inside (most segments of a picture).
    if (const int64_t m1 = Mineur(premiere), m2 = Mineur(derniere);
        std::min(m1, m2) >= 0 && std::max(m1, m2) < limiteMineur)
        return true;
    auto avant = [&](int64_t k) { return EcartMineur >= 0 ? Mineur(k) < 0 : Mineur(k) >= limiteMineur; };
    auto apres = [&](int64_t k) { return EcartMineur >= 0 ? Mineur(k) >= limiteMineur : Mineur(k) < 0; };
    premiere = PremierVrai(premiere, derniere, [&](int64_t k) { return !avant(k); });
    derniere = PremierVrai(premiere, derniere, apres) - 1;
    return premiere <= derniere;
}
