#include "core/render/DessinTypeCompo.h"

#include "core/common/Arrondi.h"
#include "core/render/DessinPastille.h"
#include "core/render/DessinPatte.h"
#include "core/render/DessinSolide3F.h"
#include "core/render/SurfaceDessin.h"
#include "core/render/VueTypeSurface.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

namespace {

constexpr uint32_t VertAxes = CouleurRGB(0, 255, 0);    // axes and board band
constexpr uint32_t VertFleches = CouleurRGB(0, 153, 0); // arrowheads and letters
constexpr uint32_t Noir = 0;                            // grid dots
constexpr int16_t HauteurPlan = 200;                    // CZ: board side edge to z = 0, mil
constexpr int EpaisseurCarte = 50;                      // mil

int16_t Entier16(double valeur)
{
    return static_cast<int16_t>(std::clamp<int64_t>(ArrondiPair(valeur), std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

// The whole part of a count of grid steps.
int64_t Compte(double valeur)
{
    return static_cast<int64_t>(std::floor(std::min(valeur, static_cast<double>(std::numeric_limits<int32_t>::max()))));
}

// The views' frame and grid as every view of one drawing shares them.
struct Cadre {
    double E;      // pixels per mil
    double G;      // grid step, mil
    bool Grille;   // the grid step is a positive number
    int16_t CX, CY, CZ;
};

void Preparer(SurfaceDessin& s)
{
    s.Cls();
    s.DrawMode(SurfaceDessin::ModeCopie);
    s.FillStyle(SurfaceDessin::RemplissagePlein);
    s.DrawStyle(SurfaceDessin::StylePlein);
    s.DrawWidth(1);
}

void Ecrire(SurfaceDessin& s, std::string_view lettre, double x, double y)
{
    s.CurrentX(static_cast<float>(x));
    s.CurrentY(static_cast<float>(y));
    s.Print(lettre);
}

void Ligne(SurfaceDessin& s, double x1, double y1, double x2, double y2)
{
    s.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2));
}

// Black dots at the grid points (h, v) = (G a + h0, G b + v0) of the view,
// for a = a1 .. a2 (outer) and b = b1 .. b2 (inner).
void Points(VueType& vue, const Cadre& c, int64_t a1, int64_t a2, double h0, int64_t b1, int64_t b2, double v0,
            bool exterieurHorizontal)
{
    if (!c.Grille)
        return;
    for (int64_t a = a1; a <= a2; ++a)
        for (int64_t b = b1; b <= b2; ++b) {
            const double pa = c.G * static_cast<double>(a), pb = c.G * static_cast<double>(b);
            if (exterieurHorizontal)
                vue.Point(pa + h0, pb + v0, Noir);
            else
                vue.Point(pb + h0, pa + v0, Noir);
        }
}

// Left view: z to the left from the board at wg - E CZ, the x axis (y = 0)
// across it. Returns wg.
int16_t FondGauche(SurfaceDessin& s, const Cadre& c)
{
    Preparer(s);
    const double E = c.E, SW = s.ScaleWidth(), SH = s.ScaleHeight();
    const int16_t wg = Entier16(SW);
    s.ForeColor(VertAxes);
    Ligne(s, 0, E * c.CY, SW, E * c.CY);
    s.BoitePleine(static_cast<float>(wg - E * c.CZ), 0, static_cast<float>(wg - E * (c.CZ - EpaisseurCarte)),
                  static_cast<float>(SH));
    VueTypeSurface vue(s, VueTypeSurface::Sorte::Gauche, static_cast<float>(E), wg);
    const int64_t nV = Compte(SH / (2 * c.G * E) + 1), nH = Compte(wg / (c.G * E));
    Points(vue, c, -nV, nV, c.CZ, -2, nH - 2, c.CY, false);
    s.ForeColor(VertFleches);
    Ligne(s, 0, E * c.CY, 100 * E, E * (c.CY - 50));
    Ligne(s, 100 * E, E * (c.CY + 50), 0, E * c.CY);
    Ligne(s, 100 * E, E * (c.CY - 50), 100 * E, E * (c.CY + 50));
    Ecrire(s, "Z", 30 * E, E * (c.CY + 60));
    Ecrire(s, "Y", SW - 30 * E - s.TextWidth("Y"), SH - 20 * E - s.TextHeight("Y"));
    return wg;
}

// View from above: z upward from the board at hd - E CZ, the y axis (x = 0)
// down it. Returns hd.
int16_t FondDessus(SurfaceDessin& s, const Cadre& c)
{
    Preparer(s);
    const double E = c.E, SW = s.ScaleWidth(), SH = s.ScaleHeight();
    const int16_t hd = Entier16(SH);
    s.ForeColor(VertAxes);
    Ligne(s, E * c.CX, 0, E * c.CX, SH);
    s.BoitePleine(0, static_cast<float>(hd - E * c.CZ), static_cast<float>(SW),
                  static_cast<float>(hd - E * (c.CZ - EpaisseurCarte)));
    VueTypeSurface vue(s, VueTypeSurface::Sorte::Dessus, static_cast<float>(E), hd);
    const int64_t nH = Compte(SW / (2 * c.G * E) + 1), nV = Compte(hd / (c.G * E));
    Points(vue, c, -nH, nH, c.CX, -2, nV - 2, c.CZ, true);
    s.ForeColor(VertFleches);
    Ligne(s, E * (c.CX - 50), 100 * E, E * c.CX, 0);
    Ligne(s, E * c.CX, 0, E * (c.CX + 50), 100 * E);
    Ligne(s, E * (c.CX - 50), 100 * E, E * (c.CX + 50), 100 * E);
    Ecrire(s, "Z", E * (c.CX - 90) - s.TextWidth("Z"), 15 * E);
    Ecrire(s, "X", SW - 30 * E - s.TextWidth("X"), SH - 220 * E - s.TextHeight("X"));
    return hd;
}

// Face view: both axes through the origin at the picture's centre.
void FondFace(SurfaceDessin& s, const Cadre& c)
{
    Preparer(s);
    const double E = c.E, SW = s.ScaleWidth(), SH = s.ScaleHeight();
    s.ForeColor(VertAxes);
    Ligne(s, E * c.CX, 0, E * c.CX, SH);
    Ligne(s, 0, E * c.CY, SW, E * c.CY);
    VueTypeSurface vue(s, VueTypeSurface::Sorte::Face, static_cast<float>(E), 0);
    const int64_t nX = Compte(SW / (2 * c.G * E) + 1), nY = Compte(SH / (2 * c.G * E) + 1);
    Points(vue, c, -nX, nX, c.CX, -nY, nY, c.CY, true);
    s.ForeColor(VertFleches);
    s.FillColor(VertFleches);
    Ligne(s, E * (c.CX + 50), SH - 100 * E, E * c.CX, SH);
    Ligne(s, E * c.CX, SH, E * (c.CX - 50), SH - 100 * E);
    Ligne(s, E * (c.CX - 50), SH - 100 * E, E * (c.CX + 50), SH - 100 * E);
    Ecrire(s, "Y", E * (c.CX + 80), SH - 20 * E - s.TextHeight("Y"));
    Ligne(s, SW - 100 * E, E * (c.CY + 50), SW, E * c.CY);
    Ligne(s, SW, E * c.CY, SW - 100 * E, E * (c.CY - 50));
    Ligne(s, SW - 100 * E, E * (c.CY - 50), SW - 100 * E, E * (c.CY + 50));
    Ecrire(s, "X", SW - 30 * E - s.TextWidth("X"), E * (c.CY - 50) - s.TextHeight("X"));
}

// A stretchable type is shown with its two pads on grid points, symmetric
// about the origin, within the middle 80 % of the face picture; no further
// than a pad position can hold.
void PlacerPastillesEtirables(std::vector<Pastille>& pastilles, double largeurFace, const Cadre& c)
{
    const int64_t n = std::min(Compte(0.4 * largeurFace / (c.G * c.E)),
                               Compte(std::numeric_limits<int16_t>::max() / c.G));
    const double ecart = static_cast<double>(n) * c.G;
    for (size_t i = 0; i < 2 && i < pastilles.size(); ++i) {
        pastilles[i].X = Entier16(i == 0 ? -ecart : ecart);
        pastilles[i].Y = 0;
    }
}

void PreparerCorps(SurfaceDessin& s, uint32_t couleur)
{
    s.FillStyle(SurfaceDessin::RemplissageTransparent);
    s.ForeColor(couleur);
    s.DrawStyle(SurfaceDessin::StylePlein);
}

} // namespace

void Dess(const TypeCompo& type, SurfaceDessin& Ctrl_Face, SurfaceDessin& Ctrl_Dessus, SurfaceDessin& Ctrl_Gauche,
          bool VFace, bool VDessus, bool VGauche, const JeuCouleurs& Couleurs, float Echelle, float PasGrilleAff)
{
    const double E = Echelle, G = PasGrilleAff;
    if (!(E > 0) || !std::isfinite(E))
        return;
    const double largeurFace = Ctrl_Face.ScaleWidth(), hauteurFace = Ctrl_Face.ScaleHeight();
    const Cadre c{.E = E,
                  .G = G,
                  .Grille = G * E > 0 && std::isfinite(G * E),
                  .CX = Entier16(largeurFace / (2 * E)),
                  .CY = Entier16(hauteurFace / (2 * E)),
                  .CZ = HauteurPlan};
    // The shown positions of a stretchable type's pads belong to this drawing:
    // the type keeps those of its library.
    std::vector<Pastille> pastilles = type.Liste_Pastille;
    if (type.Etirable && c.Grille)
        PlacerPastillesEtirables(pastilles, largeurFace, c);

    int16_t wg = 0, hd = 0;
    if (VGauche)
        wg = FondGauche(Ctrl_Gauche, c);
    if (VDessus)
        hd = FondDessus(Ctrl_Dessus, c);
    if (VFace) {
        FondFace(Ctrl_Face, c);
        const uint32_t cuivre = static_cast<uint32_t>(Couleurs[IndexCU1]);
        Ctrl_Face.FillStyle(SurfaceDessin::RemplissagePlein);
        Ctrl_Face.DrawStyle(SurfaceDessin::StylePlein);
        Ctrl_Face.FillColor(cuivre);
        Ctrl_Face.ForeColor(cuivre);
        for (const Pastille& p : pastilles)
            Dess3F(p, Ctrl_Face, Couleurs[IndexCU1], Echelle, c.CX, c.CY);
    }

    const uint32_t corps = static_cast<uint32_t>(Couleurs[IndexSOL]);
    if (VGauche)
        PreparerCorps(Ctrl_Gauche, corps);
    if (VDessus)
        PreparerCorps(Ctrl_Dessus, corps);
    if (VFace)
        PreparerCorps(Ctrl_Face, corps);
    for (const Solide& s : type.Liste_Solide)
        Dess3F(s, Ctrl_Face, Ctrl_Dessus, Ctrl_Gauche, VFace, VDessus, VGauche, wg, hd, Couleurs[IndexSOL], Echelle,
               c.CX, c.CY, c.CZ);
    for (const Patte& p : type.Liste_Patte)
        Dess3F(p, Ctrl_Face, Ctrl_Dessus, Ctrl_Gauche, VFace, VDessus, VGauche, wg, hd, Couleurs[IndexSOL], Echelle,
               c.CX, c.CY, c.CZ, pastilles);
}
