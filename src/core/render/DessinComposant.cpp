/*
 * Draws one placed component on the editor's picture, on a placement picture, on a printed
 * placement band and on both kinds of copper artwork. Every placement drawing goes through
 * Dessiner, which sets the pen for pads, then bodies and leads, then texts, and stops early for
 * unknown faces or cut ones. Each caller hands it lambdas that draw an element or anchor a text on
 * that caller's own target. Passe tells Dessiner which of these steps a call performs, and
 * TexteCompo carries a font and its text to the anchor lambda. DessinerTypon does the same for the
 * artworks, which draw pads only.
 */
#include "core/render/DessinComposant.h"

#include "core/render/DessinPastille.h"
#include "core/render/DessinPatte.h"
#include "core/render/DessinSolide.h"
#include "core/render/EmpriseComposant.h"
#include "core/render/MesuresComposants.h"
#include "core/render/PastillesComposant.h"
#include "core/render/PixelRendu.h"
#include "core/render/PlacerComposant.h"
#include "core/render/ProduitSimple.h"
#include "core/render/SurfaceDessin.h"

#include <optional>
#include <string>
#include <type_traits>

namespace {

// Faces outside 1 to 4 draw nothing, in the placement drawings and in the artworks alike.
bool FaceConnue(int16_t Face) { return Face >= 1 && Face <= 4; }

// Pads of through-hole components lie on both copper faces.
int IndexCouleurPastilles(int16_t Face)
{
    // Faces 3 and 4 each take one copper colour; faces 1 and 2 take the colour shared by both
    // copper faces.
    return Face == 3 ? IndexCU2 : Face == 4 ? IndexCU1 : IndexCU1CU2;
}

// A pad shows when the copper layer of its colour shows; for faces 1 and 2, either copper layer is
// enough.
bool PastillesVisibles(int16_t Face, const JeuLayers& Layers)
{
    if (Face == 3)
        return Layers[IndexCU2];
    if (Face == 4)
        return Layers[IndexCU1];
    return Layers[IndexCU1] || Layers[IndexCU2];
}

// The bodies, leads and texts of the faces that SolMode hides are cut.
bool FaceCoupee(int16_t SolMode, bool retourne)
{
    // SolMode 1 cuts the turned faces and 2 the unturned ones; any other value cuts none.
    return (SolMode == 1 && retourne) || (SolMode == 2 && !retourne);
}

// What a pass of a placement drawing draws.
struct Passe {
    bool Elements = true;                  // pads, bodies and leads
    bool ElementsHors = false;             // wholly off the surface: only their pen state is set
    std::optional<int16_t> StyleCorps;     // pen chosen before the bodies (placement targets)
    bool Textes = true;
    bool TextesInverses = false;           // reference below, value above: the picture will be flipped
};

// A text in its font: its half height comes from the font's cell alone, its
// half width from measuring the text, which a target that turns the text away
// by its height never does. The font is measured without being selected, and
// selected only to write the text, the surface's own selected back.
struct TexteCompo {
    SurfaceDessin& Ctrl;
    const PoliceLogique& Police;
    double e2;   // twice the scale, pixels per mil
    const std::string& Texte;
    int f;       // vertical factor: -1 reference above, +1 value below, 0 alone
    double hh;   // half sizes, whole mil

    // The half width in whole mil is the measured pixel width over twice the scale, rounded half
    // to even: 40 pixels at 2 pixels per mil gives 10.
    double hw() const { return ArrondiPairReel(Ctrl.MesurerTexte(Police, Texte).Largeur / e2); }

    void Ecrire(int64_t x, int64_t y) const
    {
        // Selecting the font returns the one it replaces, which is selected again after writing;
        // the background follows the surface's transparency setting.
        const PoliceLogique precedente = Ctrl.SelectionnerPolice(Police);
        Ctrl.SetBkMode(Ctrl.FontTransparent() ? SurfaceDessin::FondTransparent : SurfaceDessin::FondOpaque);
        Ctrl.TextOut(PixelVerifie<int32_t>(x), PixelVerifie<int32_t>(y), Texte);
        Ctrl.SelectionnerPolice(precedente);
    }
};

// The steps every placement drawing shares; the target's element calls and
// text anchor come as callables. The placement and the pads are worked out
// only for elements that are drawn.
template <class FPastille, class FCorps, class FPatte, class FTexte>
void Dessiner(const Composant& c, SurfaceDessin& Ctrl, int32_t SFont, bool TxtRef, bool TxtValeur,
              const JeuCouleurs& Couleurs, const JeuLayers& Layers, float Echelle, int16_t SolMode, Passe passe,
              MesuresComposants& mesures, FPastille pastille, FCorps corps, FPatte patte, FTexte texte)
{
    if (!FaceConnue(c.Face))
        return;
    // An element wholly off the surface still takes the pen state set below, but its placement and
    // pads are never worked out.
    const bool dessines = passe.Elements && !passe.ElementsHors;
    std::optional<PlacementCompo> placement;
    std::optional<PastillesComposant> pastilles;
    if (dessines) {
        placement = PlacerComposant(c);
        pastilles.emplace(c);
    }
    const TypeCompo& type = *c.typec;

    // The pad pen and fill are set even when the pads themselves are skipped, as they are for an
    // element off the surface.
    if (passe.Elements && PastillesVisibles(c.Face, Layers)) {
        const int32_t couleur = Couleurs[IndexCouleurPastilles(c.Face)];
        Ctrl.FillStyle(SurfaceDessin::RemplissagePlein);
        Ctrl.DrawStyle(SurfaceDessin::StylePlein);
        Ctrl.FillColor(static_cast<uint32_t>(couleur));
        Ctrl.ForeColor(static_cast<uint32_t>(couleur));
        if (dessines)
            for (size_t i = 0; i < pastilles->Liste().size(); ++i)
                pastille(pastilles->Liste()[i], i, couleur, *placement);
    }
    // A cut face keeps its pads but loses its bodies, leads and texts.
    if (FaceCoupee(SolMode, FaceRetournee(c.Face)))
        return;

    if (passe.Elements) {
        if (passe.StyleCorps)
            Ctrl.DrawStyle(*passe.StyleCorps);
        // Bodies and leads are outlines: the fill is transparent and the body colour is the pen,
        // with the draw style put back to solid after them.
        if (Layers[IndexSOL]) {
            const int32_t couleur = Couleurs[IndexSOL];
            Ctrl.FillStyle(SurfaceDessin::RemplissageTransparent);
            Ctrl.ForeColor(static_cast<uint32_t>(couleur));
            if (dessines) {
                for (const Solide& s : type.Liste_Solide)
                    corps(s, couleur, *placement);
                for (const Patte& l : type.Liste_Patte)
                    patte(l, couleur, *placement, pastilles->Liste());
            }
            Ctrl.DrawStyle(SurfaceDessin::StylePlein);
        }
    }

    // Texts are written only in copy draw mode, with the text layer shown and the pass allowing
    // texts.
    if (Ctrl.DrawMode() != SurfaceDessin::ModeCopie || !Layers[IndexTXT] || !passe.Textes)
        return;
    Ctrl.FillColor(static_cast<uint32_t>(Couleurs[IndexTXT]));
    Ctrl.ForeColor(static_cast<uint32_t>(Couleurs[IndexTXT]));
    // Each text needs to be non-empty and its kind enabled.
    const bool ref = !c.Ref.empty() && TxtRef, valeur = !c.Valeur.empty() && TxtValeur;
    PoliceLogique police;
    // The font height in pixels is Echelle / 0.12 times SFont: 0.6 pixels per mil and SFont 10
    // give 50.
    police.Hauteur = PixelArrondi<int32_t>(Echelle / 0.12 * SFont);
    police.DefinirNomFace("Arial");
    const int sens = passe.TextesInverses ? -1 : 1;
    const double e2 = 2.0 * static_cast<double>(Echelle);
    const PointReel centre = CentreComposant(c);
    // The reference comes first, in bold (700); the value follows at normal weight (400).
    for (const bool estRef : {true, false}) {
        if (!(estRef ? ref : valeur))
            continue;
        police.Graisse = estRef ? 700 : 400;
        // With both texts, the reference takes -sens and the value +sens; a text alone takes 0 and
        // is centred on the component.
        const int f = ref && valeur ? (estRef ? -sens : sens) : 0;
        // The half height in whole mil comes from the font's cell height: a 24-pixel cell at e2 =
        // 4 gives 6.
        const double hh = ArrondiPairReel(mesures.HauteurCellule(Ctrl, police) / e2);
        texte(TexteCompo{Ctrl, police, e2, estRef ? c.Ref : c.Valeur, f, hh}, centre);
    }
}

// Placement image (16-bit) and printed band (32-bit) share their rules.
template <typename Entier>
void DessinerPlacement(const Composant& c, int32_t DX, int32_t DY, SurfaceDessin& Ctrl,
                       const RepereRendu<Entier>& Repere, int16_t StyleFaceCachee, int32_t SFont, bool TxtRef,
                       bool TxtValeur, const JeuCouleurs& Couleurs, const JeuLayers& Layers, float Echelle,
                       int16_t SolMode, bool PFlipY, bool TxtFlipY, int32_t hauteurRetournee)
{
    constexpr bool image = std::is_same_v<Entier, int16_t>;
    const bool retourne = FaceRetournee(c.Face);
    Passe passe;
    // When both the picture and its texts are flipped, this pass draws texts only; texts are left
    // out only when the picture is flipped and its texts are not.
    passe.Elements = !(PFlipY && TxtFlipY);
    // Bodies take the hidden-face style when exactly one of these holds: the picture is flipped,
    // or the component is turned.
    passe.StyleCorps = PFlipY != retourne ? StyleFaceCachee : SurfaceDessin::StylePlein;
    passe.Textes = TxtFlipY || !PFlipY;
    passe.TextesInverses = PFlipY;
    MesuresComposants mesures;
    Dessiner(
        c, Ctrl, SFont, TxtRef, TxtValeur, Couleurs, Layers, Echelle, SolMode, passe, mesures,
        [&](const Pastille& p, size_t, int32_t couleur, const PlacementCompo& pl) {
            if constexpr (image)
                Dess2(p, Ctrl, Repere, couleur, Echelle, static_cast<int16_t>(pl.CompoX),
                      static_cast<int16_t>(pl.CompoY), pl.CompoCos, pl.CompoSin, pl.CompoRetourne, c.CoefPast);
            else
                Dess3(p, DX, DY, Ctrl, Repere, couleur, Echelle, pl.CompoX, pl.CompoY, pl.CompoCos, pl.CompoSin,
                      pl.CompoRetourne, c.CoefPast);
        },
        [&](const Solide& s, int32_t couleur, const PlacementCompo& pl) {
            if constexpr (image)
                Dess2(s, Ctrl, Repere, couleur, Echelle, static_cast<int16_t>(pl.CompoX),
                      static_cast<int16_t>(pl.CompoY), pl.CompoCos, pl.CompoSin, pl.CompoRetourne);
            else
                Dess3(s, DX, DY, Ctrl, Repere, couleur, Echelle, pl.CompoX, pl.CompoY, pl.CompoCos, pl.CompoSin,
                      pl.CompoRetourne);
        },
        [&](const Patte& l, int32_t couleur, const PlacementCompo& pl, const std::vector<Pastille>& pads) {
            if constexpr (image)
                Dess2(l, Ctrl, Repere, couleur, Echelle, static_cast<int16_t>(pl.CompoX),
                      static_cast<int16_t>(pl.CompoY), pl.CompoCos, pl.CompoSin, pl.CompoRetourne, pads);
            else
                Dess3(l, DX, DY, Ctrl, Repere, couleur, Echelle, pl.CompoX, pl.CompoY, pl.CompoCos, pl.CompoSin,
                      pl.CompoRetourne, pads);
        },
        [&](const TexteCompo& t, PointReel centre) {
            // The anchor is the component centre, scaled, rounded and turned; the text then moves
            // left by its half width.
            Entier px = PixelArrondi<Entier>(ProduitSimple(centre.X, Echelle)),
                   py = PixelArrondi<Entier>(ProduitSimple(centre.Y, Echelle));
            Repere.TransformerPoint(px, py);
            const double dx = ProduitSimple(t.hw(), Echelle), dy = ProduitSimple(t.hh, Echelle);
            const Entier x = PixelArrondi<Entier>(px - dx);
            // Unflipped, y = py - dy(1 - f): the reference (f = -1) ends at the centre row, the
            // value (f = +1) starts there, and a lone text is centred. Flipped, the row becomes
            // hauteurRetournee - 1 - py, and since sens negates f the same layout holds: the
            // reference's f = +1 gives H - 1 - py - 2dy.
            const Entier y = PFlipY ? PixelArrondi<Entier>(hauteurRetournee - 1.0 - py - dy * (t.f + 1))
                                    : PixelArrondi<Entier>(py - dy * (1 - t.f));
            // The band offset is added in 64 bits, so Ecrire's range check sees the full sum.
            t.Ecrire(int64_t{DX} + x, int64_t{DY} + y);
        });
}

// The two artworks share their rules.
template <class FPastille>
void DessinerTypon(const Composant& c, SurfaceDessin& Ctrl, int32_t Couleur, bool CmsMode, int16_t Cu,
                   FPastille pastille)
{
    // Face 3 is skipped on copper 1 and face 4 on copper 2; faces 1 and 2 appear on either copper.
    if (!FaceConnue(c.Face) || (c.Face == 3 && Cu == 1) || (c.Face == 4 && Cu == 2))
        return;
    // In CMS mode, the pads of faces 3 and 4 are drawn as not drilled.
    const bool nonPercee = c.Face >= 3 && CmsMode;
    const PlacementCompo placement = PlacerComposant(c);
    Ctrl.FillStyle(SurfaceDessin::RemplissagePlein);
    Ctrl.DrawStyle(SurfaceDessin::StylePlein);
    Ctrl.FillColor(static_cast<uint32_t>(Couleur));
    Ctrl.ForeColor(static_cast<uint32_t>(Couleur));
    // Unlike the placement drawings, this one always works out the placement and the pads.
    const PastillesComposant pastilles(c);
    for (const Pastille& p : pastilles.Liste())
        pastille(p, nonPercee, placement);
}

} // namespace

void Dess(const Composant& c, SurfaceDessin& Ctrl, int16_t StyleFaceCachee, int32_t SFont, bool TxtRef,
          bool TxtValeur, const JeuCouleurs& Couleurs, const JeuLayers& Layers, float Echelle, int16_t BarreX,
          int16_t BarreY, int16_t XAmin, int16_t YAmin, int16_t XAmax, int16_t YAmax, int16_t SolMode,
          MesuresComposants& Mesures)
{
    Passe passe;
    // Elements wholly off the editor's picture get their pen state but are neither placed nor
    // drawn.
    passe.ElementsHors = FormesHorsImage(c, Mesures.Portee(*c.typec), Ctrl, Echelle, BarreX, BarreY);
    // A stretched type's pads are its own, moved: their sizes are the type's.
    const MesuresComposants::PastillesEcran* tailles = nullptr;
    Dessiner(
        c, Ctrl, SFont, TxtRef, TxtValeur, Couleurs, Layers, Echelle, SolMode, passe, Mesures,
        [&](const Pastille& p, size_t i, int32_t couleur, const PlacementCompo& pl) {
            // The type's pad sizes are fetched from Mesures only when the first pad is drawn, so a
            // component that draws no pad never asks for them.
            if (tailles == nullptr)
                tailles = &Mesures.Pastilles(*c.typec, Echelle, c.CoefPast);
            Dess(p, tailles->Tailles[i], tailles->Marges[i], Ctrl, couleur, Echelle, BarreX, BarreY, XAmin, YAmin,
                 XAmax, YAmax, static_cast<int16_t>(pl.CompoX), static_cast<int16_t>(pl.CompoY), pl.CompoCos,
                 pl.CompoSin, pl.CompoRetourne);
        },
        [&](const Solide& s, int32_t couleur, const PlacementCompo& pl) {
            Dess(s, Ctrl, StyleFaceCachee, couleur, Echelle, BarreX, BarreY, XAmin, YAmin, XAmax, YAmax,
                 static_cast<int16_t>(pl.CompoX), static_cast<int16_t>(pl.CompoY), pl.CompoCos, pl.CompoSin,
                 pl.CompoRetourne);
        },
        [&](const Patte& l, int32_t couleur, const PlacementCompo& pl, const std::vector<Pastille>& pads) {
            Dess(l, Ctrl, StyleFaceCachee, couleur, Echelle, BarreX, BarreY, XAmin, YAmin, XAmax, YAmax,
                 static_cast<int16_t>(pl.CompoX), static_cast<int16_t>(pl.CompoY), pl.CompoCos, pl.CompoSin,
                 pl.CompoRetourne, pads);
        },
        [&](const TexteCompo& t, PointReel centre) {
            // A text is skipped when its box lies outside the visible area in mil; the height test
            // comes first, so the width is measured only for texts that pass it.
            if (centre.Y - t.hh >= YAmax || centre.Y + t.hh <= YAmin)
                return;
            const double hw = t.hw();
            if (centre.X + hw <= XAmin || centre.X - hw >= XAmax)
                return;
            // The point is scrolled by BarreX and BarreY, then scaled; the top row is centre.Y -
            // (1 - f) hh, as in the placement drawings.
            t.Ecrire(ArrondiPair(ProduitSimple(centre.X - hw - BarreX, Echelle)),
                     ArrondiPair(ProduitSimple(centre.Y - (1 - t.f) * t.hh - BarreY, Echelle)));
        });
}

void Dess2(const Composant& c, SurfaceDessin& Ctrl, const RepereImage& Repere, int16_t StyleFaceCachee,
           int32_t SFont, bool TxtRef, bool TxtValeur, const JeuCouleurs& Couleurs, const JeuLayers& Layers,
           float Echelle, int16_t SolMode, bool PFlipY, bool TxtFlipY)
{
    // A placement picture mirrors rows about its own ScaleHeight when PFlipY is set, and adds no
    // band offset.
    DessinerPlacement<int16_t>(c, 0, 0, Ctrl, Repere, StyleFaceCachee, SFont, TxtRef, TxtValeur, Couleurs, Layers,
                               Echelle, SolMode, PFlipY, TxtFlipY, Ctrl.ScaleHeight());
}

void Dess3(const Composant& c, int32_t DX, int32_t DY, SurfaceDessin& Ctrl, const RepereImpr& Repere,
           int16_t StyleFaceCachee, int32_t SFont, bool TxtRef, bool TxtValeur, const JeuCouleurs& Couleurs,
           const JeuLayers& Layers, float Echelle, int16_t SolMode, bool PFlipY, bool TxtFlipY,
           int32_t ImprTailleY)
{
    // A printed band mirrors rows about the whole print height ImprTailleY, then adds its offset
    // DX, DY.
    DessinerPlacement<int32_t>(c, DX, DY, Ctrl, Repere, StyleFaceCachee, SFont, TxtRef, TxtValeur, Couleurs,
                               Layers, Echelle, SolMode, PFlipY, TxtFlipY, ImprTailleY);
}

void Typon(const Composant& c, SurfaceDessin& Ctrl, const RepereImage& Repere, int32_t Couleur, bool CmsMode,
           int16_t Cu, double Echelle, int16_t EpaisseurPM, double CoefPastille, double Mirroir)
{
    // Each pad is drawn with the component's own placement and pad coefficient, scaled to picture
    // pixels and mirrored when Mirroir asks for it.
    DessinerTypon(c, Ctrl, Couleur, CmsMode, Cu, [&](const Pastille& p, bool nonPercee, const PlacementCompo& pl) {
        Typon(p, Ctrl, Repere, Couleur, nonPercee, Echelle, EpaisseurPM, CoefPastille, Mirroir,
              static_cast<int16_t>(pl.CompoX), static_cast<int16_t>(pl.CompoY), pl.CompoCos, pl.CompoSin,
              pl.CompoRetourne, c.CoefPast);
    });
}

void ImprTypon(const Composant& c, int32_t DX, int32_t DY, SurfaceDessin& Ctrl, const RepereImpr& Repere,
               int32_t Couleur, bool CmsMode, int16_t Cu, double Echelle, int16_t EpaisseurPM, double CoefPastille,
               int32_t Mirroir)
{
    // The printed artwork passes the placement unrounded in 32 bits, together with the band
    // offset.
    DessinerTypon(c, Ctrl, Couleur, CmsMode, Cu, [&](const Pastille& p, bool nonPercee, const PlacementCompo& pl) {
        ImprTypon(p, DX, DY, Ctrl, Repere, Couleur, nonPercee, Echelle, EpaisseurPM, CoefPastille, Mirroir,
                  pl.CompoX, pl.CompoY, pl.CompoCos, pl.CompoSin, pl.CompoRetourne, c.CoefPast);
    });
}
