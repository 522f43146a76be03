/*
 * Draws the placement view through one template class that runs either on a whole 16-bit picture
 * or on 32-bit printed bands. Printing first runs the same drawing against a measuring surface,
 * which sorts each object into the bands it reaches, and then replays the drawing band by band
 * with only those objects. Within a band the order is fixed: the background and the first text
 * pass are drawn upside down, the picture is flipped, and the rest is drawn the other way up. The
 * settings are prepared before the frame is built, because they may rewrite the scale and
 * rotation.
 */
#include "core/render/RenduImplantation.h"

#include "core/render/CadreRendu.h"
#include "core/render/DessinComposant.h"
#include "core/render/DessinPiste.h"
#include "core/render/DessinTexteCuivre.h"
#include "core/render/GrilleImplantation.h"
#include "core/render/MarqueDessinEnCours.h"
#include "core/render/ObjetsBande.h"
#include "core/render/ReglagesImplantation.h"
#include "core/render/RetournerImageVerticale.h"

#include <functional>
#include <optional>
#include <vector>

namespace {

// The lists of objects the placement drawing draws, one per pass.
enum ListeImplantation : size_t {
    TextesPremierePasse,
    TextesSecondePasse,
    Pistes,
    Composants,
    TextesComposantsRetournes,
    // Sizes the vector of bucket sets, so it stays last.
    NombreListes
};

// The placement drawing of one band, the same on a printed band (32-bit
// pixels, band offsets) and on a whole picture (16-bit pixels, one band
// covering the picture, no offsets).
template <typename Entier>
class DessinImplantation {
public:
    DessinImplantation(SurfaceDessin& ctrl, CircuitRendu& circuit, const OptionsImplantation& options,
                       const ReglagesImplantation& reglages, const CadreRendu<Entier>& cadre,
                       std::function<void()> retourner)
        : Ctrl(ctrl), Circuit(circuit), Options(options), Reglages(reglages), Cadre(cadre),
          Retourner(std::move(retourner))
    {
        // Built only when the grid is shown; Fond tests the optional before walking it.
        if (reglages.Grille)
            Grille.emplace(circuit, options.Echelle, cadre.Repere);
    }

    // A cleared picture about to take a band: unless mirrored, the band is
    // drawn over wholly upside down first, so the picture may start turned.
    void Preparer(ImageDessin& image) const
    {
        // Mirrored, the picture starts upright and the first pass is drawn straight at DYn.
        if (!Options.PFlipY)
            image.CommencerRetournee();
    }

    void Bande(int32_t DX, int32_t DYn, int32_t DYf, const ObjetsBande& objets = {})
    {
        // The background and the first text pass are drawn upside down: a
        // transformed y goes to DY1 + H' - 1 - y. What is drawn at DYf is
        // turned once afterwards, so its box turns with it.
        const int32_t DY1 = Options.PFlipY ? DYn : DYf;
        const int32_t DY2 = Options.PFlipY ? DYf : DYn;
        // The flip height that the band filter gets for each pass: the upside-down pass gets H',
        // the upright passes -1. Not mirrored with Hauteur 600, the first pass gets 600 and the
        // later passes -1.
        const int64_t retourne1 = Options.PFlipY ? -1 : int64_t{Cadre.Hauteur};
        const int64_t retourne2 = Options.PFlipY ? int64_t{Cadre.Hauteur} : -1;
        const auto& textes = Circuit.Circuit.Liste_TexteCuivre;
        // Drawn first because it fills the whole band, so nothing before it would survive.
        Fond(DX, DY1);
        objets.Pour(
            TextesPremierePasse, textes,
            [&](const TexteCuivre& texte) {
                if (const auto coulCU3 = PremierePasse(texte))
                    Texte(texte, DX, DY1, Cadre.Hauteur, *coulCU3);
            },
            retourne1);
        // Turns the background and first pass together; everything after is drawn the other way
        // up, at DY2.
        Retourner();
        objets.Pour(
            TextesSecondePasse, textes,
            [&](const TexteCuivre& texte) {
                if (const auto coulCU3 = SecondePasse(texte))
                    Texte(texte, DX, DY2, -1, *coulCU3);
            },
            retourne2);
        objets.Pour(Pistes, Circuit.Circuit.Liste_Piste, [&](const ::Piste& piste) { Piste(piste, DX, DY2); },
                    retourne2);
        // Components are drawn with a one-pixel pen, whatever width the tracks left.
        Ctrl.DrawWidth(1);
        objets.Pour(
            Composants, Circuit.Circuit.Liste_Composant,
            [&](const ::Composant& composant) { Composant(composant, DX, DY2, false); }, retourne2);
        if (Options.PFlipY) {
            // The component texts alone, at their flipped place, so that
            // they read normally in the mirrored drawing.
            Retourner();
            // A second flip brings the picture back, so these texts are drawn at DY1 with their
            // own flip height.
            objets.Pour(TextesComposantsRetournes, Circuit.Circuit.Liste_Composant,
                        [&](const ::Composant& composant) { Composant(composant, DX, DY1, true); });
        }
    }

private:
    // With DY1 0 and Hauteur 600, y 10 goes to 589.
    int64_t Renverse(int32_t DY1, int64_t y) const { return int64_t{DY1} + Cadre.Hauteur - 1 - y; }

    void Fond(int32_t DX, int32_t DY1)
    {
        Ctrl.FillStyle(SurfaceDessin::RemplissagePlein);
        Ctrl.DrawStyle(SurfaceDessin::StylePlein);
        Ctrl.FillColor(static_cast<uint32_t>(Reglages.CouleurMarges));
        Ctrl.ForeColor(static_cast<uint32_t>(Reglages.CouleurMarges));
        // The margin colour covers the whole work area, Largeur by Hauteur, from the band's
        // offset.
        Ctrl.BoitePleine(static_cast<float>(DX), static_cast<float>(DY1), static_cast<float>(int64_t{DX} + Cadre.Largeur),
                         static_cast<float>(int64_t{DY1} + Cadre.Hauteur));

        const float x1 = static_cast<float>(int64_t{Cadre.L} + DX), x2 = static_cast<float>(int64_t{Cadre.R} + DX);
        // The board box is in frame coordinates: x is shifted by DX, and y is turned because the
        // background belongs to the upside-down pass.
        const float y1 = static_cast<float>(Renverse(DY1, Cadre.T)), y2 = static_cast<float>(Renverse(DY1, Cadre.B));
        Ctrl.FillColor(static_cast<uint32_t>(Reglages.CouleurCircuit));
        Ctrl.ForeColor(static_cast<uint32_t>(Reglages.CouleurCircuit));
        Ctrl.BoitePleine(x1, y1, x2, y2);
        Ctrl.ForeColor(static_cast<uint32_t>(Reglages.CouleurBord));
        Ctrl.Boite(x1, y1, x2, y2);

        // Transparent fill only while the dots are set; the solid fill and style are restored
        // afterwards for the passes that follow.
        Ctrl.FillStyle(SurfaceDessin::RemplissageTransparent);
        Ctrl.FillColor(static_cast<uint32_t>(Reglages.CouleurGrille));
        Ctrl.ForeColor(static_cast<uint32_t>(Reglages.CouleurGrille));
        if (Grille)
            Grille->Parcourir([&](Entier x, Entier y) {
                Ctrl.PSet(static_cast<float>(int64_t{x} + DX), static_cast<float>(Renverse(DY1, y)));
            });
        Ctrl.FillStyle(SurfaceDessin::RemplissagePlein);
        Ctrl.DrawStyle(SurfaceDessin::StylePlein);
    }

    // CoulCU3 of a copper text in the mirrored pass, or none when it is not
    // drawn there. A text of both faces is drawn once in each pass, in the
    // colour of one face each time; a real view keeps one of the two.
    std::optional<int16_t> PremierePasse(const TexteCuivre& texte) const
    {
        // A text of both faces: unsplit, colour 1 here unless the real view is face 1; split,
        // colour 2 unless it is face 2.
        if (texte.Face == 3) {
            if (texte.Split)
                return Options.VueReelle == 2 ? std::nullopt : std::optional<int16_t>(2);
            return Options.VueReelle == 1 ? std::nullopt : std::optional<int16_t>(1);
        }
        // Face 1 unsplit gives 0 here, face 2 unsplit none; a split text swaps the two.
        return (texte.Face == 1) != texte.Split ? std::optional<int16_t>(0) : std::nullopt;
    }
    std::optional<int16_t> SecondePasse(const TexteCuivre& texte) const
    {
        if (texte.Face == 3) {
            if (texte.Split)
                return Options.VueReelle == 1 ? std::nullopt : std::optional<int16_t>(1);
            return Options.VueReelle == 2 ? std::nullopt : std::optional<int16_t>(2);
        }
        // The mirror of PremierePasse: face 2 unsplit gives 0, face 1 unsplit none.
        return (texte.Face == 2) != texte.Split ? std::optional<int16_t>(0) : std::nullopt;
    }

    void Texte(const TexteCuivre& texte, int32_t DX, int32_t DY, int32_t mirroir, int16_t coulCU3)
    {
        // The 16-bit picture draws with Dess2 and no offsets; bands use Dess3 with DX and DY.
        if constexpr (sizeof(Entier) == sizeof(int16_t))
            Dess2(texte, Circuit.Infos, Ctrl, Cadre.Repere, Reglages.Couleurs, Reglages.Layers, Options.Echelle,
                  mirroir, coulCU3);
        else
            Dess3(texte, Circuit.Infos, DX, DY, Ctrl, Cadre.Repere, Reglages.Couleurs, Reglages.Layers,
                  Options.Echelle, mirroir, coulCU3);
    }

    void Piste(const ::Piste& piste, int32_t DX, int32_t DY)
    {
        if constexpr (sizeof(Entier) == sizeof(int16_t))
            Dess2(piste, Ctrl, Cadre.Repere, Reglages.Couleurs, Reglages.Layers, Options.Echelle);
        else
            Dess3(piste, DX, DY, Ctrl, Cadre.Repere, Reglages.Couleurs, Reglages.Layers, Options.Echelle);
    }

    void Composant(const ::Composant& composant, int32_t DX, int32_t DY, bool txtFlipY)
    {
        const ReglagesImplantation& r = Reglages;
        const int16_t style = Circuit.Vue.StyleFaceCachee;
        if constexpr (sizeof(Entier) == sizeof(int16_t))
            Dess2(composant, Ctrl, Cadre.Repere, style, r.SFont, r.TxtRef, r.TxtValeur, r.Couleurs, r.Layers,
                  Options.Echelle, r.SolMode, Options.PFlipY, txtFlipY);
        else
            Dess3(composant, DX, DY, Ctrl, Cadre.Repere, style, r.SFont, r.TxtRef, r.TxtValeur, r.Couleurs, r.Layers,
                  Options.Echelle, r.SolMode, Options.PFlipY, txtFlipY, txtFlipY ? Cadre.Hauteur : 0);
    }

    SurfaceDessin& Ctrl;
    CircuitRendu& Circuit;
    const OptionsImplantation& Options;
    const ReglagesImplantation& Reglages;
    const CadreRendu<Entier>& Cadre;
    std::optional<GrilleImplantation<Entier>> Grille;
    std::function<void()> Retourner;
};

} // namespace

void ImprimerImplantation(int32_t PosX, int32_t PosY, ImpressionBandes& sortie, CircuitRendu& circuit,
                          OptionsImplantation& options)
{
    // Held for the whole call, across every band.
    const MarqueDessinEnCours marque(circuit.Vue);
    circuit.Vue.ImageFraiche = true;
    // Prepared before the frame, so that a scale and rotation taken from the menus reach
    // CadreRendu.
    const ReglagesImplantation reglages = PreparerReglagesImplantation(circuit, options);
    const EtatCircuit& c = circuit.Circuit;
    // The frame in print pixels: the board size times the scale, rounded.
    const CadreRendu<int32_t> cadre(PixelArrondi<int32_t>(c.TailleX * static_cast<double>(options.Echelle)),
                                    PixelArrondi<int32_t>(c.TailleY * static_cast<double>(options.Echelle)),
                                    options.Rotation, c, options.Echelle);
    const PlanBandes plan = sortie.Plan(cadre.Largeur, cadre.Hauteur, PosX, PosY);
    ImageDessin& Ctrl = sortie.Ctrl;
    Ctrl.FontTransparent(reglages.FondTransparent);
    // Every object measured once in the whole drawing's pixels, then each band
    // draws only those that reach it.
    std::vector<SeauxBandes> seaux(NombreListes, SeauxBandes(plan));
    {
        // The measuring pass has no offsets and a flip that does nothing, so each object is
        // measured once in whole-drawing pixels.
        SurfaceEmprise emprise(cadre.Largeur, cadre.Hauteur, Ctrl);
        emprise.FontTransparent(reglages.FondTransparent);
        // The temporary and the measuring surface end with this block, before any band is drawn.
        DessinImplantation<int32_t>(emprise, circuit, options, reglages, cadre, [] {})
            .Bande(0, 0, 0, ObjetsBande::Trier(emprise, seaux));
    }
    // Unlike the measuring pass, this flip turns the scratch picture itself.
    DessinImplantation<int32_t> dessin(Ctrl, circuit, options, reglages, cadre,
                                       [&Ctrl] { Ctrl.RetournerVerticalement(); });
    sortie.Imprimer(plan, [&](const Bande& bande) {
        // Reset for every band before Preparer may start the picture turned.
        Ctrl.DrawMode(SurfaceDessin::ModeCopie);
        dessin.Preparer(Ctrl);
        dessin.Bande(bande.DX, bande.DYn, bande.DYf, ObjetsBande::De(seaux, bande));
        // Yields after each band, so the loop runs between bands.
        Ceder(sortie.Boucle);
    });
}

void DessinerImageCircuit(ImageDessin& Ctrl, const CederBoucle& ceder, CircuitRendu& circuit,
                          OptionsImplantation& options)
{
    const MarqueDessinEnCours marque(circuit.Vue);
    circuit.Vue.ImageFraiche = true;
    const ReglagesImplantation reglages = PreparerReglagesImplantation(circuit, options);
    // The picture's size gives the frame, whose width and height are exchanged at 90 and 270
    // degrees.
    const CadreRendu<int16_t> cadre(Ctrl.ScaleWidth(), Ctrl.ScaleHeight(), options.Rotation, circuit.Circuit,
                                    options.Echelle);
    DessinImplantation<int16_t> dessin(Ctrl, circuit, options, reglages, cadre,
                                       [&] { RetournerImageVerticale(Ctrl, ceder); });
    Ctrl.FontTransparent(reglages.FondTransparent);
    // Cleared before Preparer, which may start the picture turned.
    Ctrl.Cls();
    Ctrl.DrawMode(SurfaceDessin::ModeCopie);
    // Width alone tells whether the sides were exchanged; a square area keeps its size.
    if (cadre.Largeur != Ctrl.ScaleWidth())
        Ctrl.Redimensionner(cadre.Largeur, cadre.Hauteur);
    dessin.Preparer(Ctrl);
    // One band covering the picture with the default object filter draws every object.
    dessin.Bande(0, 0, 0);
}
