#include "core/render/RenduTypon.h"

#include "core/render/CadreRendu.h"
#include "core/render/DessinComposant.h"
#include "core/render/MarqueDessinEnCours.h"
#include "core/render/ObjetsBande.h"
#include "core/render/DessinPiste.h"
#include "core/render/DessinTexteCuivre.h"
#include "core/render/RetournerImageVerticale.h"

#include <functional>
#include <vector>

namespace {

constexpr int32_t Noir = 0;
constexpr int32_t Blanc = 0xFFFFFF;
// The divisor of the artwork track width that both targets pass: the width
// stays (Largeur x CoefPiste + EpaisseurPM) x Echelle pixels.
constexpr double TwipsParPixel = 1440.0;

// The lists of objects the artwork draws, one per pass: an object reaches
// farther in the pass that cuts the isolation than in the copper one.
enum ListeTypon : size_t {
    TextesIsolation,
    PistesIsolation,
    ComposantsIsolation,
    TextesRetournes,
    TextesDroits,
    PistesCuivre,
    ComposantsCuivre,
    NombreListes
};

// The artwork drawing of one band, the same on a printed band (32-bit pixels,
// band offsets) and on a whole picture (16-bit pixels, no offsets, one band
// covering the picture).
template <typename Entier>
class DessinTypon {
public:
    DessinTypon(SurfaceDessin& ctrl, CircuitRendu& circuit, const OptionsTypon& options,
                const CadreRendu<Entier>& cadre, std::function<void()> retourner)
        : Ctrl(ctrl), Circuit(circuit), Options(options), Cadre(cadre), Retourner(std::move(retourner)),
          Mirroir(options.Inverse ? int32_t{cadre.Hauteur} : -1),
          MirroirOppose(options.Inverse ? -1 : int32_t{cadre.Hauteur})
    {
        for (const auto& texte : circuit.Circuit.Liste_TexteCuivre)
            if (SurFace(*texte) && Retourne(*texte))
                TexteRetourne = true;
    }

    // Whether a band begins with its upside-down pass, the picture then being
    // turned once: a picture of one colour may take the turned view first.
    bool CommenceRetournee(const ObjetsBande& objets) const { return !PlanMasse() && PasseRetournee(objets); }

    void Bande(int32_t DX, int32_t DYn, int32_t DYf, const ObjetsBande& objets = {})
    {
        Objets = objets;
        const int16_t mode = Options.ModeGravure;
        const bool planMasse = PlanMasse();
        const bool passeRetournee = PasseRetournee(Objets);
        const auto& textes = Circuit.Circuit.Liste_TexteCuivre;
        Ctrl.DrawMode(SurfaceDessin::ModeCopie);
        int32_t couleurTexte = Noir;
        if (planMasse) {
            Pinceau(SurfaceDessin::RemplissagePlein);
            BoiteCircuit(DX, DYn, true);
            if (Options.TexteNegatif)
                couleurTexte = Blanc;
            else
                Pour(TextesIsolation, textes,
                     [&](const TexteCuivre& texte) { Texte(texte, DX, DYn, Blanc, Options.EpaisseurPM, Mirroir); });
            Elements(DX, DYn, Blanc, Options.EpaisseurPM, PistesIsolation, ComposantsIsolation);
            if (passeRetournee)
                Retourner();
        }
        int32_t DY = passeRetournee ? DYf : DYn;
        Pour(TextesRetournes, textes, [&](const TexteCuivre& texte) {
            if (SurFace(texte) && Retourne(texte))
                Texte(texte, DX, DY, couleurTexte, 0, MirroirOppose);
        });
        if (passeRetournee) {
            Retourner();
            DY = DYn;
        }
        Pour(TextesDroits, textes, [&](const TexteCuivre& texte) {
            if (SurFace(texte) && !Retourne(texte))
                Texte(texte, DX, DY, couleurTexte, 0, Mirroir);
        });
        Elements(DX, DY, Noir, 0, PistesCuivre, ComposantsCuivre);
        if (mode == OptionsTypon::GravureAnglaise) {
            // Not-xor black inverts the board: plane and copper turn white,
            // the isolation channels black.
            Ctrl.DrawMode(SurfaceDessin::ModeNonXor);
            Pinceau(SurfaceDessin::RemplissagePlein);
            BoiteCircuit(DX, DY, true);
            Ctrl.DrawMode(SurfaceDessin::ModeCopie);
        }
        Pinceau(SurfaceDessin::RemplissageTransparent);
        BoiteCircuit(DX, DY, false);
    }

private:
    bool PlanMasse() const
    {
        return Options.ModeGravure == OptionsTypon::GravurePlanMasse ||
               Options.ModeGravure == OptionsTypon::GravureAnglaise;
    }
    // A band that no upside-down text reaches is turned twice with nothing
    // drawn in between: it is left as it is.
    bool PasseRetournee(const ObjetsBande& objets) const
    {
        return objets.EnBande() ? !objets.Seau(TextesRetournes).empty() : PlanMasse() || TexteRetourne;
    }

    bool SurFace(const TexteCuivre& texte) const { return texte.Face == Options.Cu || texte.Face == 3; }
    // The texts drawn in the upside-down pass, so that they read mirrored.
    bool Retourne(const TexteCuivre& texte) const
    {
        return ((Options.Inverse ? Options.Cu == 2 : Options.Cu == 1)) != texte.Split;
    }

    template <class Liste, class Dessiner>
    void Pour(ListeTypon liste, const Liste& objets, Dessiner dessiner)
    {
        Objets.Pour(liste, objets, dessiner, liste == TextesRetournes ? int64_t{Cadre.Hauteur} : -1);
    }

    void Pinceau(int16_t remplissage)
    {
        Ctrl.FillStyle(remplissage);
        Ctrl.DrawStyle(SurfaceDessin::StylePlein);
        Ctrl.DrawWidth(1);
        Ctrl.ForeColor(Noir);
        Ctrl.FillColor(Noir);
    }

    // The board rectangle, mirrored with the artwork.
    void BoiteCircuit(int32_t DX, int32_t DY, bool pleine)
    {
        auto ligne = [&](Entier y) {
            return static_cast<float>(Mirroir < 0 ? int64_t{DY} + y : int64_t{DY} + Mirroir - 1 - y);
        };
        const float x1 = static_cast<float>(int64_t{Cadre.L} + DX), x2 = static_cast<float>(int64_t{Cadre.R} + DX);
        if (pleine)
            Ctrl.BoitePleine(x1, ligne(Cadre.T), x2, ligne(Cadre.B));
        else
            Ctrl.Boite(x1, ligne(Cadre.T), x2, ligne(Cadre.B));
    }

    void Texte(const TexteCuivre& texte, int32_t DX, int32_t DY, int32_t couleur, int16_t epaisseur, int32_t mirroir)
    {
        if constexpr (sizeof(Entier) == sizeof(int16_t))
            Typon(texte, Circuit.Infos, Ctrl, Cadre.Repere, couleur, Options.Cu, Options.Echelle, epaisseur, mirroir);
        else
            ImprTypon(texte, Circuit.Infos, DX, DY, Ctrl, Cadre.Repere, couleur, Options.Cu, Options.Echelle,
                      epaisseur, mirroir);
    }

    // Tracks, then components (their pads), in one colour, widened by the
    // isolation in the channel-cutting pass.
    void Elements(int32_t DX, int32_t DY, int32_t couleur, int16_t epaisseur, ListeTypon pistes,
                  ListeTypon composants)
    {
        const OptionsTypon& o = Options;
        Pour(pistes, Circuit.Circuit.Liste_Piste, [&](const Piste& piste) {
            if constexpr (sizeof(Entier) == sizeof(int16_t))
                Typon(piste, Ctrl, Cadre.Repere, couleur, o.Cu, o.Echelle, TwipsParPixel, epaisseur, o.CoefPiste,
                      Mirroir);
            else
                ImprTypon(piste, DX, DY, Ctrl, Cadre.Repere, couleur, o.Cu, o.Echelle, TwipsParPixel, epaisseur,
                          o.CoefPiste, Mirroir);
        });
        Ctrl.DrawWidth(1);
        Pour(composants, Circuit.Circuit.Liste_Composant, [&](const Composant& composant) {
            if constexpr (sizeof(Entier) == sizeof(int16_t))
                Typon(composant, Ctrl, Cadre.Repere, couleur, o.CmsMode, o.Cu, o.Echelle, epaisseur, o.CoefPastille,
                      Mirroir);
            else
                ImprTypon(composant, DX, DY, Ctrl, Cadre.Repere, couleur, o.CmsMode, o.Cu, o.Echelle, epaisseur,
                          o.CoefPastille, Mirroir);
        });
    }

    SurfaceDessin& Ctrl;
    CircuitRendu& Circuit;
    const OptionsTypon& Options;
    const CadreRendu<Entier>& Cadre;
    std::function<void()> Retourner;
    const int32_t Mirroir;       // H' when mirrored, else -1
    const int32_t MirroirOppose; // that of the upside-down text pass
    bool TexteRetourne = false;
    ObjetsBande Objets;
};

} // namespace

void ImprimerTypon(int32_t PosX, int32_t PosY, ImpressionBandes& sortie, CircuitRendu& circuit,
                   const OptionsTypon& options)
{
    const MarqueDessinEnCours marque(circuit.Vue);
    const EtatCircuit& c = circuit.Circuit;
    const CadreRendu<int32_t> cadre(PixelArrondi<int32_t>(c.TailleX * options.Echelle),
                                    PixelArrondi<int32_t>(c.TailleY * options.Echelle), options.Rotation, c,
                                    options.Echelle);
    const PlanBandes plan = sortie.Plan(cadre.Largeur, cadre.Hauteur, PosX, PosY);
    ImageDessin& Ctrl = sortie.Ctrl;
    // Every object measured once in the whole drawing's pixels, then each band
    // draws only those that reach it.
    std::vector<SeauxBandes> seaux(NombreListes, SeauxBandes(plan));
    {
        SurfaceEmprise emprise(cadre.Largeur, cadre.Hauteur, Ctrl);
        DessinTypon<int32_t>(emprise, circuit, options, cadre, [] {}).Bande(0, 0, 0, ObjetsBande::Trier(emprise, seaux));
    }
    DessinTypon<int32_t> dessin(Ctrl, circuit, options, cadre, [&Ctrl] { Ctrl.RetournerVerticalement(); });
    sortie.Imprimer(plan, [&](const Bande& bande) {
        Ctrl.DrawMode(SurfaceDessin::ModeCopie);
        // The band was just cleared in BackColor: when that is white, the
        // white box would set no pixel and only cost one more pass.
        if (Ctrl.BackColor() != Blanc)
            Ctrl.BoitePleine(0, 0, static_cast<float>(bande.Largeur), static_cast<float>(bande.Hauteur), Blanc);
        const ObjetsBande objets = ObjetsBande::De(seaux, bande);
        if (dessin.CommenceRetournee(objets))
            Ctrl.CommencerRetournee();
        dessin.Bande(bande.DX, bande.DYn, bande.DYf, objets);
    });
}

void DessinerTyponImage(ImageDessin& Ctrl, const CederBoucle& ceder, CircuitRendu& circuit,
                        const OptionsTypon& options)
{
    const MarqueDessinEnCours marque(circuit.Vue);
    const CadreRendu<int16_t> cadre(Ctrl.ScaleWidth(), Ctrl.ScaleHeight(), options.Rotation, circuit.Circuit,
                                    options.Echelle);
    if (cadre.Largeur != Ctrl.ScaleWidth())
        Ctrl.Redimensionner(cadre.Largeur, cadre.Hauteur);
    DessinTypon<int16_t> dessin(Ctrl, circuit, options, cadre, [&] { RetournerImageVerticale(Ctrl, ceder); });
    dessin.Bande(0, 0, 0);
}
