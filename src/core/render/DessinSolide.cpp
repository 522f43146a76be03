#include "core/render/DessinSolide.h"

#include "core/common/Arrondi.h"
#include "core/render/CibleEcran.h"
#include "core/render/CibleEntiere.h"
#include "core/render/SurfaceDessin.h"

#include <cmath>

namespace {

constexpr double RadiansParDegre = 0.0174532925199433;

bool KindConnu(int16_t Typ) { return Typ >= 0 && Typ <= 7; }

// Radii are scaled by `echelle` as the target holds it (single precision on
// the editor view and the image, double on the print).
template <class Cible>
void Dessiner(const Solide& s, SurfaceDessin& Ctrl, uint32_t couleur, double echelle, const Cible& cible)
{
    const double h = ArrondiPairReel(s.TX / 2.0), k = ArrondiPairReel(s.TY / 2.0);
    const float ca = static_cast<float>(std::cos(s.angle * RadiansParDegre));
    const float sa = static_cast<float>(std::sin(s.angle * RadiansParDegre));
    // A local point of the body, turned about its centre and rounded to whole
    // mil, then placed on the target's grid.
    auto local = [&](double u, double v) {
        return cible.Placer(ArrondiPairReel(s.X + u * double{ca} - v * double{sa}),
                            ArrondiPairReel(s.Y + u * double{sa} + v * double{ca}));
    };
    auto ligne = [&](PointReel a, PointReel b) {
        const PointReel pa = cible.VersCible(a), pb = cible.VersCible(b);
        Ctrl.Line(static_cast<float>(pa.X), static_cast<float>(pa.Y), static_cast<float>(pb.X),
                  static_cast<float>(pb.Y), couleur);
    };
    auto cercle = [&](PointReel centre, double rayon) {
        const PointReel c = cible.VersCible(centre);
        Ctrl.Circle(static_cast<float>(c.X), static_cast<float>(c.Y), static_cast<float>(rayon * echelle), couleur);
    };
    switch (s.Typ) {
    case 0:
    case 1: {
        const PointReel p1 = local(-h, -k), p2 = local(h, -k), p3 = local(-h, k), p4 = local(h, k);
        ligne(p2, p1);
        ligne(p1, p3);
        ligne(p4, p2);
        ligne(p3, p4);
        break;
    }
    case 2:
    case 7: cercle(cible.Placer(s.X, s.Y), h); break;
    case 3: {
        const double c = ArrondiPairReel((s.TY - s.TX) / 2.0);
        const PointReel q1 = local(-h, -c), q2 = local(h, -c), q3 = local(-h, c), q4 = local(h, c);
        ligne(q1, q3);
        ligne(q4, q2);
        // End circles centred between the target points: whole mil on the
        // editor view, whole pixels after the turn on pictures and pages.
        cercle(MilieuArrondi(q1, q2), h);
        cercle(MilieuArrondi(q3, q4), h);
        break;
    }
    case 4: {
        const PointReel centre = cible.Placer(s.X, s.Y);
        cercle(centre, h);
        // A tube not thinner than the ring gives a radius of 0 or below: the
        // centre pixel, or nothing.
        cercle(centre, h - s.TZ);
        break;
    }
    case 5: ligne(local(h, k), local(-h, -k)); break;
    case 6:
        ligne(local(0, k), local(0, -k));
        ligne(local(h, 0), local(-h, 0));
        break;
    default: break;
    }
}

} // namespace

void Dess3(const Solide& s, int32_t DX, int32_t DY, SurfaceDessin& Ctrl, const RepereImpr& Repere, int32_t Couleur,
           float Echelle, int32_t CompoX, int32_t CompoY, float CompoCos, float CompoSin, bool CompoRetourne)
{
    Dessiner(s, Ctrl, static_cast<uint32_t>(Couleur), Echelle,
             CibleImpr(Echelle, Repere, PlacementCompo{CompoX, CompoY, CompoCos, CompoSin, CompoRetourne}, DX, DY));
}

void Dess2(const Solide& s, SurfaceDessin& Ctrl, const RepereImage& Repere, int32_t Couleur, float Echelle,
           int16_t CompoX, int16_t CompoY, float CompoCos, float CompoSin, bool CompoRetourne)
{
    Dessiner(s, Ctrl, static_cast<uint32_t>(Couleur), static_cast<double>(Echelle),
             CibleImage(Echelle, Repere, PlacementCompo{CompoX, CompoY, CompoCos, CompoSin, CompoRetourne}));
}

void Dess(const Solide& s, SurfaceDessin& Ctrl, int16_t StyleFaceCachee, int32_t Couleur, float Echelle,
          int16_t BarreX, int16_t BarreY, int16_t XAmin, int16_t YAmin, int16_t XAmax, int16_t YAmax,
          int16_t CompoX, int16_t CompoY, float CompoCos, float CompoSin, bool CompoRetourne)
{
    if (!KindConnu(s.Typ))
        return;
    Ctrl.DrawStyle(CompoRetourne ? StyleFaceCachee : SurfaceDessin::StylePlein);
    Dessiner(s, Ctrl, static_cast<uint32_t>(Couleur), static_cast<double>(Echelle),
             CibleEcran(Echelle, BarreX, BarreY, PlacementCompo{CompoX, CompoY, CompoCos, CompoSin, CompoRetourne}));
}
