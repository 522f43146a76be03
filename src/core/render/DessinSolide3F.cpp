#include "core/render/DessinSolide3F.h"

#include "core/common/Arrondi.h"
#include "core/render/VueType.h"
#include "core/render/VueTypeSurface.h"

#include <cmath>
#include <optional>

namespace {

constexpr double DegreEnRadian = 0.0174532925199433;

struct PointMil {
    int64_t X = 0;
    int64_t Y = 0;
};

int64_t Moitie(int64_t valeur) { return ArrondiPair(valeur / 2.0); }

PointMil Milieu(PointMil a, PointMil b)
{
    return {ArrondiPair((a.X + b.X) / 2.0), ArrondiPair((a.Y + b.Y) / 2.0)};
}

// The body placed in the views: its centre C, the height z0 of that centre,
// its half sizes and its own turn (cosine and sine held in single precision).
struct RepereSolide {
    RepereSolide(const Solide& s, int16_t CX, int16_t CY, int16_t CZ)
        : Cos(static_cast<float>(std::cos(s.angle * DegreEnRadian))),
          Sin(static_cast<float>(std::sin(s.angle * DegreEnRadian))), hx(Moitie(s.TX)), hy(Moitie(s.TY)),
          hz(Moitie(s.TZ)), C{int64_t{s.X} + CX, int64_t{s.Y} + CY}, z0(int64_t{s.Z} + CZ)
    {
    }

    // The local point (u, v) turned by the body's angle, in whole mil.
    PointMil Tourner(double u, double v) const
    {
        return {ArrondiPair(C.X + u * Cos - v * Sin), ArrondiPair(C.Y + u * Sin + v * Cos)};
    }

    float Cos, Sin;
    int64_t hx, hy, hz;
    PointMil C;
    int64_t z0;
};

// The outline of a box (and of a lying cylinder) in the board's plane.
struct Coins {
    explicit Coins(const RepereSolide& r)
        : P1(r.Tourner(-r.hx, -r.hy)), P2(r.Tourner(r.hx, -r.hy)), P3(r.Tourner(-r.hx, r.hy)),
          P4(r.Tourner(r.hx, r.hy))
    {
    }
    PointMil P1, P2, P3, P4;
};

// The arms of a cross, at the ends A (up), B (right), D (left), F (down).
struct Bras {
    explicit Bras(const RepereSolide& r)
        : A(r.Tourner(0, -r.hy)), B(r.Tourner(r.hx, 0)), D(r.Tourner(-r.hx, 0)), F(r.Tourner(0, r.hy))
    {
    }
    PointMil A, B, D, F;
};

// A torus standing in a vertical plane: tube radius h, ring half sizes c (in
// the board's plane, from TY) and f (in height, from TZ); the ends of its two
// straight sides Q1 to Q4 and the centres M12, M34 of its end circles.
struct ToreDebout {
    ToreDebout(const Solide& s, const RepereSolide& r)
        : h(r.hx), c(Moitie(int64_t{s.TY} - s.TX)), f(Moitie(int64_t{s.TZ} - s.TX)), Q1(r.Tourner(-h, -c)),
          Q2(r.Tourner(h, -c)), Q3(r.Tourner(-h, c)), Q4(r.Tourner(h, c)), M12(Milieu(Q1, Q2)), M34(Milieu(Q3, Q4))
    {
    }
    int64_t h, c, f;
    PointMil Q1, Q2, Q3, Q4, M12, M34;
};

void Ligne(VueType& vue, PointMil a, PointMil b)
{
    vue.Ligne(static_cast<double>(a.X), static_cast<double>(a.Y), static_cast<double>(b.X), static_cast<double>(b.Y));
}

// A side view read along the board axis it shares with the face view (x for
// the view from above, y for the left view) and the height z, so that one
// drawing serves both wherever they show the same figure.
class Cote {
public:
    Cote(VueType& vue, bool gauche) : Vue(vue), Gauche(gauche) {}

    bool EstGauche() const { return Gauche; }
    double Axe(PointMil p) const { return static_cast<double>(Gauche ? p.Y : p.X); }
    void Ligne(double a1, double z1, double a2, double z2) const
    {
        if (Gauche)
            Vue.Ligne(z1, a1, z2, a2);
        else
            Vue.Ligne(a1, z1, a2, z2);
    }
    void Cercle(double a, double z, double rayon, std::optional<double> aspect = std::nullopt) const
    {
        if (Gauche)
            Vue.Cercle(z, a, rayon, aspect);
        else
            Vue.Cercle(a, z, rayon, aspect);
    }
    void Point(double a, double z, uint32_t couleur) const
    {
        if (Gauche)
            Vue.Point(z, a, couleur);
        else
            Vue.Point(a, z, couleur);
    }

private:
    VueType& Vue;
    bool Gauche;
};

void TracerFace(const Solide& s, const RepereSolide& r, VueType& vue)
{
    const double cx = static_cast<double>(r.C.X), cy = static_cast<double>(r.C.Y);
    switch (s.Typ) {
    case 0:
    case 1: {
        const Coins p(r);
        Ligne(vue, p.P2, p.P1);
        Ligne(vue, p.P1, p.P3);
        Ligne(vue, p.P4, p.P2);
        Ligne(vue, p.P3, p.P4);
        break;
    }
    case 2:
    case 7:
        vue.Cercle(cx, cy, static_cast<double>(r.hx));
        break;
    case 3: {
        const ToreDebout t(s, r);
        Ligne(vue, t.Q1, t.Q3);
        Ligne(vue, t.Q4, t.Q2);
        vue.Cercle(static_cast<double>(t.M12.X), static_cast<double>(t.M12.Y), static_cast<double>(t.h));
        vue.Cercle(static_cast<double>(t.M34.X), static_cast<double>(t.M34.Y), static_cast<double>(t.h));
        break;
    }
    case 4:
        vue.Cercle(cx, cy, static_cast<double>(r.hx));
        vue.Cercle(cx, cy, static_cast<double>(r.hx - s.TZ));
        break;
    case 5: {
        const Coins p(r);
        Ligne(vue, p.P1, p.P4);
        break;
    }
    case 6: {
        const Bras b(r);
        Ligne(vue, b.F, b.A);
        Ligne(vue, b.D, b.B);
        break;
    }
    }
}

// The ends of a lying cylinder: seen square on (its axis across the view)
// they are lines, otherwise ellipses whose horizontal or vertical semi-axis
// follows the turn.
void TracerCylindreCouche(const RepereSolide& r, const Cote& cote)
{
    const Coins p(r);
    const PointMil E1 = Milieu(p.P1, p.P3), E2 = Milieu(p.P2, p.P4);
    const double zt = static_cast<double>(r.z0 + r.hz), zb = static_cast<double>(r.z0 - r.hz);
    const double hy = static_cast<double>(r.hy), hz = static_cast<double>(r.hz);
    cote.Ligne(cote.Axe(E1), zt, cote.Axe(E2), zt);
    cote.Ligne(cote.Axe(E1), zb, cote.Axe(E2), zb);
    bool plat;
    double aspect = 0;
    if (cote.EstGauche()) {
        plat = r.hz == 0;
        if (!plat)
            aspect = std::fabs(hy * r.Cos) / hz;
    } else {
        const float travers = static_cast<float>(hy * r.Sin);
        plat = std::fabs(travers) < 0.00001;
        if (!plat)
            aspect = std::fabs(hz / travers);
    }
    for (const PointMil& e : {E1, E2}) {
        if (plat)
            cote.Ligne(cote.Axe(e), zt, cote.Axe(e), zb);
        else
            cote.Cercle(cote.Axe(e), static_cast<double>(r.z0), hz, aspect);
    }
}

// Unless its ring stands square to the left view (angle giving a sine of
// exactly 0), a standing torus is shown in both side views as a cloud of
// points of its surface.
void TracerToreDebout(const Solide& s, const RepereSolide& r, const Cote& cote, uint32_t couleur)
{
    const ToreDebout t(s, r);
    const double z0 = static_cast<double>(r.z0);
    const double zbas = static_cast<double>(r.z0 - t.f), zhaut = static_cast<double>(r.z0 + t.f);
    if (r.Sin != 0) {
        const int pasV = cote.EstGauche() ? 10 : 15;
        for (int u = 0; u <= 360; u += 5) {
            const double cu = static_cast<float>(std::cos(u * DegreEnRadian));
            const double su = static_cast<float>(std::sin(u * DegreEnRadian));
            for (int v = 0; v <= 360; v += pasV) {
                const double cv = static_cast<float>(std::cos(v * DegreEnRadian));
                const double sv = static_cast<float>(std::sin(v * DegreEnRadian));
                const double rho = static_cast<double>(t.h) * cv + static_cast<double>(t.f);
                const double lx = static_cast<double>(t.h) * sv, ly = rho * su, lz = rho * cu;
                const double a = cote.EstGauche() ? static_cast<double>(r.C.Y) + lx * r.Sin + ly * r.Cos
                                                  : static_cast<double>(r.C.X) + lx * r.Cos - ly * r.Sin;
                cote.Point(a, z0 + lz, couleur);
            }
        }
        return;
    }
    const double h = static_cast<double>(t.h), f = static_cast<double>(t.f);
    if (cote.EstGauche()) {
        const double centre = (t.M12.Y + t.M34.Y) / 2.0;
        cote.Cercle(centre, (zbas + zhaut) / 2.0, f - h);
        cote.Cercle(centre, (zbas + zhaut) / 2.0, f + h);
    } else {
        cote.Ligne(cote.Axe(t.Q1), zbas, cote.Axe(t.Q3), zhaut);
        cote.Ligne(cote.Axe(t.Q4), zbas, cote.Axe(t.Q2), zhaut);
        cote.Cercle(cote.Axe(t.M12), zbas, h);
        cote.Cercle(cote.Axe(t.M34), zhaut, h);
    }
}

void TracerCote(const Solide& s, const RepereSolide& r, const Cote& cote, uint32_t couleur)
{
    const double z0 = static_cast<double>(r.z0);
    const double zt = static_cast<double>(r.z0 + r.hz), zb = static_cast<double>(r.z0 - r.hz);
    const double c = cote.Axe(r.C);
    switch (s.Typ) {
    case 0: {
        const Coins p(r);
        for (const PointMil& coin : {p.P1, p.P2, p.P3, p.P4})
            cote.Ligne(cote.Axe(coin), zt, cote.Axe(coin), zb);
        for (const double z : {zt, zb}) {
            cote.Ligne(cote.Axe(p.P1), z, cote.Axe(p.P4), z);
            cote.Ligne(cote.Axe(p.P2), z, cote.Axe(p.P3), z);
        }
        break;
    }
    case 1:
        TracerCylindreCouche(r, cote);
        break;
    case 2: {
        const double rayon = static_cast<double>(r.hx);
        cote.Ligne(c - rayon, zt, c + rayon, zt);
        cote.Ligne(c + rayon, zb, c + rayon, zt);
        cote.Ligne(c + rayon, zb, c - rayon, zb);
        cote.Ligne(c - rayon, zt, c - rayon, zb);
        break;
    }
    case 3:
        TracerToreDebout(s, r, cote, couleur);
        break;
    case 4: {
        const double R = static_cast<double>(r.hx), t = static_cast<double>(r.hz);
        cote.Ligne(c + t - R, z0 + t, c + R - t, z0 + t);
        cote.Ligne(c + t - R, z0 - t, c + R - t, z0 - t);
        cote.Cercle(c + t - R, z0, t);
        cote.Cercle(c + R - t, z0, t);
        break;
    }
    case 5: {
        const Coins p(r);
        cote.Ligne(cote.Axe(p.P1), zb, cote.Axe(p.P4), zt);
        break;
    }
    case 6: {
        const Bras b(r);
        cote.Ligne(cote.Axe(b.A), z0, cote.Axe(b.F), z0);
        cote.Ligne(cote.Axe(b.D), z0, cote.Axe(b.B), z0);
        break;
    }
    case 7: {
        const double rayon = static_cast<double>(r.hx);
        cote.Ligne(c - rayon, z0, c + rayon, z0);
        break;
    }
    }
}

} // namespace

void Dess3F(const Solide& s, VueType* Face, VueType* Dessus, VueType* Gauche, int32_t Couleur, int16_t CX,
            int16_t CY, int16_t CZ)
{
    if (s.Typ < 0 || s.Typ > 7)
        return;
    const RepereSolide r(s, CX, CY, CZ);
    const uint32_t couleur = static_cast<uint32_t>(Couleur) & 0xFFFFFFu;
    if (Face)
        TracerFace(s, r, *Face);
    const auto cote = [&](VueType* vue, bool gauche) {
        if (vue)
            TracerCote(s, r, Cote(*vue, gauche), couleur);
    };
    // The standing torus draws its left view before the view from above.
    if (s.Typ == 3) {
        cote(Gauche, true);
        cote(Dessus, false);
    } else {
        cote(Dessus, false);
        cote(Gauche, true);
    }
}

void Dess3F(const Solide& s, SurfaceDessin& Ctrl_Face, SurfaceDessin& Ctrl_Dessus, SurfaceDessin& Ctrl_Gauche,
            bool VFace, bool VDessus, bool VGauche, int16_t wg, int16_t hd, int32_t Couleur, float Echelle,
            int16_t CX, int16_t CY, int16_t CZ)
{
    VueTypeSurface face(Ctrl_Face, VueTypeSurface::Sorte::Face, Echelle, 0);
    VueTypeSurface dessus(Ctrl_Dessus, VueTypeSurface::Sorte::Dessus, Echelle, hd);
    VueTypeSurface gauche(Ctrl_Gauche, VueTypeSurface::Sorte::Gauche, Echelle, wg);
    Dess3F(s, VFace ? &face : nullptr, VDessus ? &dessus : nullptr, VGauche ? &gauche : nullptr, Couleur, CX, CY,
           CZ);
}
