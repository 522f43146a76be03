#include "core/render/TaillesPastille.h"

#include "core/common/Arrondi.h"
#include "core/render/ProduitSimple.h"

namespace {

constexpr float FacteurLong = 0.0005625f;
constexpr float FacteurCourt = 0.0004375f;

// Half sides by shape from the square's and the rectangle's values, each
// worked out only for the shape that takes it: most pads are round, and a
// board draws thousands of them at every redraw.
template <class FCarre, class FLong, class FCourt>
TaillesPastille DemiCotes(int16_t Typ, FCarre carre, FLong rectLong, FCourt rectCourt)
{
    TaillesPastille t;
    switch (FormePastille(Typ)) {
    case 2:
    case 3: t.DemiLargeur = t.DemiHauteur = carre(); break;
    case 4:
    case 5: t.DemiLargeur = rectLong(); t.DemiHauteur = rectCourt(); break;
    case 6:
    case 7: t.DemiLargeur = rectCourt(); t.DemiHauteur = rectLong(); break;
    default: break;
    }
    return t;
}

// A rectangle's half side: base (the pad size times its factors but the
// component's) times the shape factor, times the component's factor, plus
// the widening.
int64_t DemiRectangle(double base, float facteur, double coefCompo, double ajout)
{
    return ArrondiPair(base * static_cast<double>(facteur) * coefCompo + ajout);
}

} // namespace

int16_t FormePastille(int16_t Typ)
{
    return Typ >= 0 && Typ <= 7 ? Typ : 0;
}

int64_t MargePastilleEcran(int16_t Calibre, int16_t CompoCoefPast)
{
    return DemiRectangle(Calibre, FacteurLong, CompoCoefPast, 0);
}

TaillesPastille TaillesPastille::Ecran(const Pastille& p, float Echelle, int16_t CompoCoefPast)
{
    TaillesPastille t = DemiCotes(
        p.Typ, [&] { return ArrondiPair(static_cast<double>(p.Calibre) * CompoCoefPast / 2000.0); },
        [&] { return MargePastilleEcran(p.Calibre, CompoCoefPast); },
        [&] { return DemiRectangle(p.Calibre, FacteurCourt, CompoCoefPast, 0); });
    t.Rayon = ProduitSimple(p.Calibre, Echelle) * static_cast<float>(CompoCoefPast) / 2000.0f;
    t.RayonTrou = ProduitSimple(p.CalibreT, Echelle) * static_cast<float>(CompoCoefPast) / 2000.0f;
    return t;
}

TaillesPastille TaillesPastille::Vues(const Pastille& p, float Echelle)
{
    TaillesPastille t = DemiCotes(
        p.Typ, [&] { return ArrondiPair(p.Calibre / 2.0); },
        [&] { return DemiRectangle(p.Calibre, FacteurLong, 1000, 0); },
        [&] { return DemiRectangle(p.Calibre, FacteurCourt, 1000, 0); });
    t.Rayon = ProduitSimple(p.Calibre, Echelle) / 2.0f;
    t.RayonTrou = ProduitSimple(p.CalibreT, Echelle) / 2.0f;
    return t;
}

TaillesPastille TaillesPastille::Typon(const Pastille& p, double Echelle, int16_t EpaisseurPM, double CoefPastille,
                                       int16_t CompoCoefPast)
{
    const double base = p.Calibre * CoefPastille;
    TaillesPastille t = DemiCotes(
        p.Typ, [&] { return ArrondiPair((base * CompoCoefPast / 1000.0 + EpaisseurPM) / 2.0); },
        [&] { return DemiRectangle(base, FacteurLong, CompoCoefPast, EpaisseurPM / 2.0); },
        [&] { return DemiRectangle(base, FacteurCourt, CompoCoefPast, EpaisseurPM / 2.0); });
    t.Rayon = (base + EpaisseurPM) * Echelle * CompoCoefPast / 2000.0;
    t.RayonTrou = p.CalibreT * Echelle * CompoCoefPast / 2000.0;
    return t;
}
