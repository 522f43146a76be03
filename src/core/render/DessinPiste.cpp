#include "core/render/DessinPiste.h"

#include "core/render/CibleEcran.h"
#include "core/render/CibleEntiere.h"
#include "core/render/PixelRendu.h"
#include "core/render/ProduitSimple.h"
#include "core/render/SurfaceDessin.h"

#include <algorithm>
#include <optional>
#include <type_traits>

namespace {

// The colour of a track on the placement targets, if it is drawn at all.
std::optional<int32_t> CouleurPiste(const Piste& piste, const JeuCouleurs& Couleurs, const JeuLayers& Layers)
{
    if (piste.Face == 1 && Layers[IndexCU1])
        return Couleurs[IndexCU1];
    if (piste.Face == 2 && Layers[IndexCU2])
        return Couleurs[IndexCU2];
    return std::nullopt;
}

// Whether a track on the editor view misses the picture: most of a large
// board's tracks lie outside the window. The view neither turns nor
// mirrors, so the box of the nodes holds every segment's ends once placed
// (each axis kept in order, or reversed by a negative scale).
template <class FNoeud>
bool HorsImage(const std::vector<Noeud>& noeuds, const SurfaceDessin& Ctrl, const CibleEcran& cible, FNoeud noeud)
{
    if (noeuds.empty())
        return true;
    Noeud premier = noeuds.front(), dernier = noeuds.front();
    for (const Noeud& n : noeuds) {
        premier.X = std::min(premier.X, n.X);
        premier.Y = std::min(premier.Y, n.Y);
        dernier.X = std::max(dernier.X, n.X);
        dernier.Y = std::max(dernier.Y, n.Y);
    }
    const PointReel a = cible.VersCible(noeud(premier)), b = cible.VersCible(noeud(dernier));
    return Ctrl.SegmentsHors(static_cast<float>(std::min(a.X, b.X)), static_cast<float>(std::min(a.Y, b.Y)),
                             static_cast<float>(std::max(a.X, b.X)), static_cast<float>(std::max(a.Y, b.Y)));
}

template <class Cible, class FNoeud>
void Dessiner(const Piste& piste, SurfaceDessin& Ctrl, int32_t couleur, double largeur, const Cible& cible,
              FNoeud noeud)
{
    Ctrl.FillColor(static_cast<uint32_t>(couleur));
    Ctrl.ForeColor(static_cast<uint32_t>(couleur));
    Ctrl.DrawWidth(largeur);
    const std::vector<Noeud>& noeuds = piste.Liste_Noeud;
    if constexpr (std::is_same_v<Cible, CibleEcran>)
        if (HorsImage(noeuds, Ctrl, cible, noeud))
            return;
    if (noeuds.empty())
        return;
    // Each node is placed once: it ends one segment and begins the next.
    PointReel b = cible.VersCible(noeud(noeuds.front()));
    for (size_t i = 1; i < noeuds.size(); ++i) {
        const PointReel a = cible.VersCible(noeud(noeuds[i]));
        Ctrl.Line(static_cast<float>(a.X), static_cast<float>(a.Y), static_cast<float>(b.X), static_cast<float>(b.Y));
        b = a;
    }
}

// A node placed the target's own way (the editor view, and the artworks
// whose scale is double).
template <class Cible>
void Dessiner(const Piste& piste, SurfaceDessin& Ctrl, int32_t couleur, double largeur, const Cible& cible)
{
    Dessiner(piste, Ctrl, couleur, largeur, cible, [&](const Noeud& n) { return cible.Placer(n.X, n.Y); });
}

// On placement pictures and pages the scale is single precision: a node's
// product is rounded to float before it is rounded to a whole pixel.
template <class Cible>
void DessinerPlacement(const Piste& piste, SurfaceDessin& Ctrl, int32_t couleur, float Echelle, const Cible& cible)
{
    using Entier = typename Cible::Sommet;
    Dessiner(piste, Ctrl, couleur, ProduitSimple(piste.Largeur, Echelle), cible, [&](const Noeud& n) {
        return cible.Transformer({static_cast<double>(PixelArrondi<Entier>(ProduitSimple(n.X, Echelle))),
                                  static_cast<double>(PixelArrondi<Entier>(ProduitSimple(n.Y, Echelle)))});
    });
}

double LargeurTypon(const Piste& piste, double Echelle, double TwipsPerPixel, int16_t EpaisseurPM, double CoefPiste)
{
    return (piste.Largeur * CoefPiste + EpaisseurPM) * Echelle * 1440 / TwipsPerPixel;
}

} // namespace

void Dess(const Piste& piste, SurfaceDessin& Ctrl, const JeuCouleurs& Couleurs, const JeuLayers& Layers,
          float Echelle, int16_t BarreX, int16_t BarreY, int16_t XAmin, int16_t YAmin, int16_t XAmax, int16_t YAmax)
{
    if (const auto couleur = CouleurPiste(piste, Couleurs, Layers))
        Dessiner(piste, Ctrl, *couleur, ProduitSimple(piste.Largeur, Echelle),
                 CibleEcran(Echelle, BarreX, BarreY, PlacementCompo{}));
}

void Dess2(const Piste& piste, SurfaceDessin& Ctrl, const RepereImage& Repere, const JeuCouleurs& Couleurs,
           const JeuLayers& Layers, float Echelle)
{
    if (const auto couleur = CouleurPiste(piste, Couleurs, Layers))
        DessinerPlacement(piste, Ctrl, *couleur, Echelle, CibleImage(Echelle, Repere, PlacementCompo{}));
}

void Dess3(const Piste& piste, int32_t DX, int32_t DY, SurfaceDessin& Ctrl, const RepereImpr& Repere,
           const JeuCouleurs& Couleurs, const JeuLayers& Layers, float Echelle)
{
    if (const auto couleur = CouleurPiste(piste, Couleurs, Layers))
        DessinerPlacement(piste, Ctrl, *couleur, Echelle, CibleImpr(Echelle, Repere, PlacementCompo{}, DX, DY));
}

void Typon(const Piste& piste, SurfaceDessin& Ctrl, const RepereImage& Repere, int32_t Couleur, int16_t Cu,
           double Echelle, double TwipsPerPixel, int16_t EpaisseurPM, double CoefPiste, double Mirroir)
{
    if (piste.Face != Cu)
        return;
    Dessiner(piste, Ctrl, Couleur, LargeurTypon(piste, Echelle, TwipsPerPixel, EpaisseurPM, CoefPiste),
             CibleImage(Echelle, Repere, PlacementCompo{}, 0, 0, Mirroir));
}

void ImprTypon(const Piste& piste, int32_t DX, int32_t DY, SurfaceDessin& Ctrl, const RepereImpr& Repere,
               int32_t Couleur, int16_t Cu, double Echelle, double TwipsPerPixel, int16_t EpaisseurPM,
               double CoefPiste, int32_t Mirroir)
{
    if (piste.Face != Cu)
        return;
    Dessiner(piste, Ctrl, Couleur, LargeurTypon(piste, Echelle, TwipsPerPixel, EpaisseurPM, CoefPiste),
             CibleImpr(Echelle, Repere, PlacementCompo{}, DX, DY, Mirroir));
}
