#include "core/render/TraceSegment.h"

#include <algorithm>
#include <cstdlib>

namespace {

int64_t DivisionPlancher(int64_t numerateur, int64_t denominateur) // denominateur > 0
{
    const int64_t q = numerateur / denominateur;
    return numerateur % denominateur < 0 ? q - 1 : q;
}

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

int64_t TraceSegment::Mineur(int64_t k) const
{
    // floor(start + k x slope + 1/2), in integers.
    const int64_t denominateur = 2 * std::max<int64_t>(Longueur, 1);
    return MineurDepart + DivisionPlancher(2 * k * EcartMineur + Longueur, denominateur);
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
    // Across, the pixel moves one way only: the steps inside form one range.
    auto avant = [&](int64_t k) { return EcartMineur >= 0 ? Mineur(k) < 0 : Mineur(k) >= limiteMineur; };
    auto apres = [&](int64_t k) { return EcartMineur >= 0 ? Mineur(k) >= limiteMineur : Mineur(k) < 0; };
    premiere = PremierVrai(premiere, derniere, [&](int64_t k) { return !avant(k); });
    derniere = PremierVrai(premiere, derniere, apres) - 1;
    return premiere <= derniere;
}

void TraceSegment::Plages(int64_t largeur, int64_t hauteur, bool pointille,
                          const std::function<void(int64_t y, int64_t x1, int64_t x2)>& plage) const
{
    int64_t premiere = 0, derniere = 0;
    if (!Etapes(MajeurX ? largeur : hauteur, MajeurX ? hauteur : largeur, premiere, derniere))
        return;
    auto pixel = [&](int64_t k) {
        const int64_t majeur = Majeur(k), mineur = Mineur(k);
        if (MajeurX)
            plage(mineur, majeur, majeur);
        else
            plage(majeur, mineur, mineur);
    };
    if (pointille) {
        for (int64_t k = premiere + (3 - premiere % 3) % 3; k <= derniere; k += 3)
            pixel(k);
        return;
    }
    if (!MajeurX) {
        for (int64_t k = premiere; k <= derniere; ++k)
            pixel(k);
        return;
    }
    // Along x, the steps of one row make one run.
    for (int64_t debut = premiere; debut <= derniere;) {
        const int64_t y = Mineur(debut);
        int64_t fin = debut;
        while (fin < derniere && Mineur(fin + 1) == y)
            ++fin;
        plage(y, std::min(Majeur(debut), Majeur(fin)), std::max(Majeur(debut), Majeur(fin)));
        debut = fin + 1;
    }
}
