/*
 * Draws one pad of a placed component on each target: the editor view, placement images, printed
 * bands, a type's three views and the copper artwork. Each public entry builds its target from the
 * component's placement, takes the pad's sizes from TaillesPastille and a Maniere for that target,
 * and hands them to the shared template Dessiner. Dessiner puts every point through the target,
 * then draws the shape and its hole. Only the editor view culls, on a margin around the placed
 * centre.
 */
#include "core/render/DessinPastille.h"

#include "core/model/Couches.h"
#include "core/render/CibleEcran.h"
#include "core/render/CibleEntiere.h"
#include "core/render/CibleVues.h"
#include "core/render/RemplirTriangle.h"
#include "core/render/SurfaceDessin.h"
#include "core/render/TaillesPastille.h"

#include <optional>

namespace {

// The hole's colour on every target unless NonPercee asks for the pad's own colour.
constexpr uint32_t Blanc = static_cast<uint32_t>(CouleurRGB(255, 255, 255));

// How the targets differ beyond their points and sizes.
struct Maniere {
    bool Typon = false;         // artwork: triangles in Couleur, hole centred between the corners
    bool NonPercee = false;     // artwork: the hole takes the pad's colour
    bool ToujoursBoite = false; // the three views draw every square or rectangle as a box
};

// Each placed point goes to target coordinates and is rounded to the target's vertex type. A
// target that has a DecalageX passes it as the x origin; the others pass 0. The colour is passed
// on as given: CouCouleur on the artwork, none elsewhere.
template <class Cible>
void Triangle(SurfaceDessin& Ctrl, const Cible& cible, PointReel a, PointReel b, PointReel c,
              std::optional<uint32_t> couleur)
{
    using S = typename Cible::Sommet;
    const PointReel pa = cible.VersCible(a), pb = cible.VersCible(b), pc = cible.VersCible(c);
    int64_t origineX = 0;
    if constexpr (requires { cible.DecalageX(); })
        origineX = cible.DecalageX();
    RemplirTriangleEn(Ctrl, PixelArrondi<S>(pa.X), PixelArrondi<S>(pa.Y), PixelArrondi<S>(pb.X),
                      PixelArrondi<S>(pb.Y), PixelArrondi<S>(pc.X), PixelArrondi<S>(pc.Y), couleur, origineX);
}

// The pad whose centre the caller has already placed.
template <class Cible>
void Dessiner(const Pastille& p, PointReel centre, SurfaceDessin& Ctrl, uint32_t couleur, const TaillesPastille& t,
              const Cible& cible, Maniere maniere)
{
    // The shape code picks the drawing: 0 is a plain disc and 1 a drilled disc. Any other code is
    // a rectangle from the half sizes, drilled when odd, so 2 is a solid rectangle and 3 a
    // rectangle with a hole.
    const int16_t forme = FormePastille(p.Typ);
    // With NonPercee the hole circle is drawn in the pad's colour, so the pad shows undrilled
    // while the same calls run.
    const uint32_t trou = maniere.NonPercee ? couleur : Blanc;
    PointReel centreTrou = centre;
    if (forme == 1) {
        // Most pads: the disc and its hole in one call.
        const PointReel c = cible.VersCible(centre);
        const auto x = static_cast<float>(c.X), y = static_cast<float>(c.Y);
        Ctrl.CercleEtTrou(x, y, static_cast<float>(t.Rayon), couleur, x, y, static_cast<float>(t.RayonTrou), trou);
        // Set back to the pad's colour after the combined call, as the other drilled shapes are
        // after their hole.
        Ctrl.FillColor(couleur);
        Ctrl.ForeColor(couleur);
        return;
    }
    if (forme == 0) {
        const PointReel c = cible.VersCible(centre);
        Ctrl.Circle(static_cast<float>(c.X), static_cast<float>(c.Y), static_cast<float>(t.Rayon), couleur);
    } else {
        // The corners come from the pad's own point, not from centre, which only places discs and
        // the default hole. Half sizes 30 by 10 at (100, 50) give x 70 and 130, y 40 and 60.
        const double gauche = p.X - static_cast<double>(t.DemiLargeur), droite = p.X + static_cast<double>(t.DemiLargeur);
        const double haut = p.Y - static_cast<double>(t.DemiHauteur), bas = p.Y + static_cast<double>(t.DemiHauteur);
        const PointReel p1 = cible.Placer(gauche, haut), p2 = cible.Placer(droite, haut);
        const PointReel p3 = cible.Placer(gauche, bas), p4 = cible.Placer(droite, bas);
        // Equal x or y after the render turn is equal y or x before it, and
        // the offset and mirror keep it: comparing the placed points decides
        // the same on every target.
        if (maniere.ToujoursBoite || p1.X == p2.X || p1.Y == p2.Y) {
            // p1 and p4 are opposite corners, so together they span the box.
            const PointReel a = cible.VersCible(p1), b = cible.VersCible(p4);
            Ctrl.Boite(static_cast<float>(a.X), static_cast<float>(a.Y), static_cast<float>(b.X),
                       static_cast<float>(b.Y), couleur);
        } else {
            // A turned rectangle is split along the p2-p3 diagonal into two triangles that share
            // that edge. Only the artwork gives them an explicit colour.
            const std::optional<uint32_t> trait = maniere.Typon ? std::optional(couleur) : std::nullopt;
            Triangle(Ctrl, cible, p1, p2, p3, trait);
            Triangle(Ctrl, cible, p4, p2, p3, trait);
        }
        // On the artwork the hole sits at the rounded midpoint of the corners taken before the
        // turn (Avant), then transformed, rather than at the placed pad point.
        if (maniere.Typon)
            centreTrou = cible.Transformer(MilieuArrondi(cible.Avant(gauche, haut), cible.Avant(droite, bas)));
    }
    // Shape 1 has already returned, so this drills 3, 5 and the other odd rectangles, then puts
    // the fill and pen back to the pad's colour.
    if (forme % 2 == 1) {
        const PointReel c = cible.VersCible(centreTrou);
        Ctrl.FillColor(trou);
        Ctrl.ForeColor(trou);
        Ctrl.Circle(static_cast<float>(c.X), static_cast<float>(c.Y), static_cast<float>(t.RayonTrou), trou);
        Ctrl.FillColor(couleur);
        Ctrl.ForeColor(couleur);
    }
}

template <class Cible>
void Dessiner(const Pastille& p, SurfaceDessin& Ctrl, uint32_t couleur, const TaillesPastille& t,
              const Cible& cible, Maniere maniere)
{
    Dessiner(p, cible.Placer(p.X, p.Y), Ctrl, couleur, t, cible, maniere);
}

} // namespace

// The three views take sizes with no pad factor and draw every non-disc as a box, never as
// triangles.
void Dess3F(const Pastille& p, SurfaceDessin& Ctrl, int32_t Couleur, float Echelle, int16_t CompoX, int16_t CompoY)
{
    Dessiner(p, Ctrl, static_cast<uint32_t>(Couleur), TaillesPastille::Vues(p, Echelle),
             CibleVues(Echelle, CompoX, CompoY), Maniere{.ToujoursBoite = true});
}

// The band target carries the offset (DX, DY); the sizes include the component's pad factor, as on
// the screen.
void Dess3(const Pastille& p, int32_t DX, int32_t DY, SurfaceDessin& Ctrl, const RepereImpr& Repere,
           int32_t Couleur, float Echelle, int32_t CompoX, int32_t CompoY, float CompoCos, float CompoSin,
           bool CompoRetourne, int16_t CompoCoefPast)
{
    const CibleImpr cible(Echelle, Repere, PlacementCompo{CompoX, CompoY, CompoCos, CompoSin, CompoRetourne}, DX, DY);
    Dessiner(p, Ctrl, static_cast<uint32_t>(Couleur), TaillesPastille::Ecran(p, Echelle, CompoCoefPast), cible,
             Maniere{});
}

void Dess2(const Pastille& p, SurfaceDessin& Ctrl, const RepereImage& Repere, int32_t Couleur, float Echelle,
           int16_t CompoX, int16_t CompoY, float CompoCos, float CompoSin, bool CompoRetourne,
           int16_t CompoCoefPast)
{
    const CibleImage cible(Echelle, Repere, PlacementCompo{CompoX, CompoY, CompoCos, CompoSin, CompoRetourne});
    Dessiner(p, Ctrl, static_cast<uint32_t>(Couleur), TaillesPastille::Ecran(p, Echelle, CompoCoefPast), cible,
             Maniere{});
}

void Dess(const Pastille& p, SurfaceDessin& Ctrl, int32_t Couleur, float Echelle, int16_t BarreX, int16_t BarreY,
          int16_t XAmin, int16_t YAmin, int16_t XAmax, int16_t YAmax, int16_t CompoX, int16_t CompoY,
          float CompoCos, float CompoSin, bool CompoRetourne, int16_t CompoCoefPast)
{
    Dess(p, TaillesPastille::Ecran(p, Echelle, CompoCoefPast), MargePastilleEcran(p.Calibre, CompoCoefPast), Ctrl,
         Couleur, Echelle, BarreX, BarreY, XAmin, YAmin, XAmax, YAmax, CompoX, CompoY, CompoCos, CompoSin,
         CompoRetourne);
}

void Dess(const Pastille& p, const TaillesPastille& Tailles, int64_t Marge, SurfaceDessin& Ctrl, int32_t Couleur,
          float Echelle, int16_t BarreX, int16_t BarreY, int16_t XAmin, int16_t YAmin, int16_t XAmax, int16_t YAmax,
          int16_t CompoX, int16_t CompoY, float CompoCos, float CompoSin, bool CompoRetourne)
{
    const CibleEcran cible(Echelle, BarreX, BarreY, PlacementCompo{CompoX, CompoY, CompoCos, CompoSin, CompoRetourne});
    const PointReel centre = cible.Placer(p.X, p.Y);
    const auto g = static_cast<double>(Marge);
    // The pad is skipped only when its margin square misses the window on some side. With XAmax
    // 1000 and centre x 1010, a margin of 5 skips it (1005 > 1000) and a margin of 20 draws it
    // (990).
    if (centre.X - g > XAmax || centre.X + g < XAmin || centre.Y + g < YAmin || centre.Y - g > YAmax)
        return;
    // The centre placed for the test is reused, so the pad is placed only once.
    Dessiner(p, centre, Ctrl, static_cast<uint32_t>(Couleur), Tailles, cible, Maniere{});
}

void Typon(const Pastille& p, SurfaceDessin& Ctrl, const RepereImage& Repere, int32_t Couleur, bool NonPercee,
           double Echelle, int16_t EpaisseurPM, double CoefPastille, double Mirroir, int16_t CompoX,
           int16_t CompoY, float CompoCos, float CompoSin, bool CompoRetourne, int16_t CompoCoefPast)
{
    const CibleImage cible(Echelle, Repere, PlacementCompo{CompoX, CompoY, CompoCos, CompoSin, CompoRetourne}, 0, 0,
                           Mirroir);
    // Artwork sizes take the ground-plane widening and both pad factors. The Maniere turns on the
    // artwork hole centre and the triangles' colour.
    Dessiner(p, Ctrl, static_cast<uint32_t>(Couleur),
             TaillesPastille::Typon(p, Echelle, EpaisseurPM, CoefPastille, CompoCoefPast), cible,
             Maniere{.Typon = true, .NonPercee = NonPercee});
}

void ImprTypon(const Pastille& p, int32_t DX, int32_t DY, SurfaceDessin& Ctrl, const RepereImpr& Repere,
               int32_t Couleur, bool NonPercee, double Echelle, int16_t EpaisseurPM, double CoefPastille,
               int32_t Mirroir, int32_t CompoX, int32_t CompoY, float CompoCos, float CompoSin,
               bool CompoRetourne, int16_t CompoCoefPast)
{
    const CibleImpr cible(Echelle, Repere, PlacementCompo{CompoX, CompoY, CompoCos, CompoSin, CompoRetourne}, DX, DY,
                          Mirroir);
    Dessiner(p, Ctrl, static_cast<uint32_t>(Couleur),
             TaillesPastille::Typon(p, Echelle, EpaisseurPM, CoefPastille, CompoCoefPast), cible,
             Maniere{.Typon = true, .NonPercee = NonPercee});
}
