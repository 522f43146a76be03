#include "core/render/EmpriseComposant.h"

#include "core/common/Arrondi.h"
#include "core/render/PlacerComposant.h"
#include "core/render/SurfaceDessin.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A pad's corners lie within 0.000713 x size x factor of its centre (the
// rectangle's half diagonal), its circles within 0.0005 x size x factor; the
// rounding of its half sides to whole mil adds at most 0.71 mil more, held by
// the 1 mil added to the pads' reach.
constexpr double DemiDiagonaleParCalibre = 0.00075;

// The length of (x, y), whole or half mil below 2^16: the squares and their
// sum are exact, the root within a rounding of the length, far inside the
// mil added to every reach. A ghost redraws its types' reaches at every
// mouse move, which the general hypotenuse would slow.
double Norme(double x, double y) { return std::sqrt(x * x + y * y); }

// A body's reach from the type's origin. Its points are turned about its
// centre and rounded to whole mil (1 mil more); the end circles of a standing
// torus are centred between two such points, rounded again.
double PorteeSolide(const Solide& s)
{
    const double centre = Norme(s.X, s.Y);
    const double h = std::fabs(ArrondiPairReel(s.TX / 2.0)), k = std::fabs(ArrondiPairReel(s.TY / 2.0));
    switch (s.Typ) {
    case 0:
    case 1:
    case 5:
    case 6: return centre + Norme(h, k) + 1;
    case 2:
    case 7: return centre + h;
    case 3: return centre + Norme(h, std::fabs(ArrondiPairReel((s.TY - s.TX) / 2.0))) + 2 + h;
    case 4: return centre + h + std::abs(s.TZ);
    default: return 0;
    }
}

} // namespace

PorteeType PorteeDe(const TypeCompo& type)
{
    PorteeType portee;
    for (const Pastille& p : type.Liste_Pastille) {
        portee.CentresPastilles = std::max(portee.CentresPastilles, Norme(p.X, p.Y));
        portee.Calibre = std::max({portee.Calibre, std::fabs(static_cast<double>(p.Calibre)),
                                   std::fabs(static_cast<double>(p.CalibreT))});
    }
    for (const Solide& s : type.Liste_Solide)
        portee.Formes = std::max(portee.Formes, PorteeSolide(s));
    for (const Patte& l : type.Liste_Patte)
        portee.Formes = std::max(portee.Formes, Norme(l.X, l.Y));
    return portee;
}

std::optional<CadrePixels> EmpriseFormesEcran(const Composant& c, const PorteeType& portee, float Echelle,
                                              int16_t BarreX, int16_t BarreY, int32_t LargeurTrait)
{
    const double e = Echelle;
    if (!(e > 0) || !std::isfinite(e))
        return std::nullopt;
    // A stretchable type's pads stand at the ends of its line, each rounded.
    const double centres = c.typec->Etirable ? Norme(c.X2 - c.X, c.Y2 - c.Y) / 2 + 1 : portee.CentresPastilles;
    const double pastilles = centres + portee.Calibre * std::abs(c.CoefPast) * DemiDiagonaleParCalibre + 1;
    const double r = (std::max(portee.Formes, pastilles) + 1) * e * (1 + 1e-6) + LargeurTrait + 2;
    const PointReel centre = CentreComposant(c);
    const double x = (centre.X - BarreX) * e, y = (centre.Y - BarreY) * e;
    return CadrePixels{x - r, y - r, x + r, y + r};
}

bool FormesHorsImage(const Composant& c, const PorteeType& portee, const SurfaceDessin& Ctrl, float Echelle,
                     int16_t BarreX, int16_t BarreY)
{
    const auto cadre = EmpriseFormesEcran(c, portee, Echelle, BarreX, BarreY, Ctrl.DrawWidth());
    return cadre && (cadre->Droite < 0 || cadre->Bas < 0 || cadre->Gauche > Ctrl.ScaleWidth() ||
                     cadre->Haut > Ctrl.ScaleHeight());
}
