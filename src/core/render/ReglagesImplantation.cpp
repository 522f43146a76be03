/*
 * Builds the working settings of one placement drawing in two steps. The colours come first,
 * chosen from the circuit's colour sets by print mode. The display settings come next, from either
 * the editor's menus or the drawing's own options. With the menus as the source, the options'
 * scale, rotation and mirror are overwritten as well, so a caller reads them only after this call.
 */
#include "core/render/ReglagesImplantation.h"

#include "core/common/Arrondi.h"

namespace {

constexpr int32_t Blanc = CouleurRGB(255, 255, 255);
constexpr int32_t Noir = CouleurRGB(0, 0, 0);

void ChoisirCouleurs(ReglagesImplantation& r, const CouleursCircuit& c, int16_t mode)
{
    switch (mode) {
    case 1:
        r.Couleurs = c.CouleursImprCouleur;
        r.CouleurMarges = Blanc;
        r.CouleurCircuit = Blanc;
        r.CouleurBord = c.CouleurBord;
        r.CouleurGrille = Noir;
        break;
    case 2:
        r.Couleurs = c.CouleursImprNB;
        r.CouleurMarges = Blanc;
        r.CouleurCircuit = Blanc;
        r.CouleurBord = Noir;
        r.CouleurGrille = Noir;
        break;
    default:
        r.Couleurs = c.CouleursNormal;
        r.CouleurMarges = c.CouleurMarges;
        r.CouleurCircuit = c.CouleurFond;
        r.CouleurBord = c.CouleurBord;
        r.CouleurGrille = c.CouleurGrille;
        break;
    }
}

void ReglagesDesMenus(ReglagesImplantation& r, const ReglagesAffichage& menus)
{
    r.Layers = menus.Menu_LayersNum;
    // A text size outside 4 to 12 gives 0; a size of 8 gives 16.
    r.SFont = menus.Menu_TexteT >= 4 && menus.Menu_TexteT <= 12 ? 2 * menus.Menu_TexteT : 0;
    r.TxtRef = menus.Menu_Texte == ChoixTextes::Ref || menus.Menu_Texte == ChoixTextes::RefValeur;
    r.TxtValeur = menus.Menu_Texte == ChoixTextes::Valeur || menus.Menu_Texte == ChoixTextes::RefValeur;
    r.FondTransparent = !menus.Menu_LayersTexteF;
    // Anything but the two single-face choices gives 0, all bodies.
    r.SolMode = menus.Menu_LayersCompo == ChoixSolides::Tous ? 0 : menus.Menu_LayersCompo == ChoixSolides::Face1 ? 1 : 2;
    r.Grille = menus.Menu_GrilleVisible;
}

void ReglagesDesOptions(ReglagesImplantation& r, const OptionsImplantation& o)
{
    r.Layers = {o.LayerCU1, o.LayerCU2, o.LayerSOL, o.LayerTXT};
    // Halves round to even: a size of 4.25 doubles to 8.5 and gives 8.
    r.SFont = static_cast<int32_t>(ArrondiPair(2.0 * o.TailleTexte));
    r.TxtRef = o.TxtRef;
    r.TxtValeur = o.TxtValeur;
    r.FondTransparent = o.FondTransparent;
    // Both faces set, or neither, gives 0, every body drawn.
    r.SolMode = o.SolFace1 && !o.SolFace2 ? 1 : o.SolFace2 && !o.SolFace1 ? 2 : 0;
    r.Grille = o.GrilleVisible;
}

} // namespace

ReglagesImplantation PreparerReglagesImplantation(const CircuitRendu& circuit, OptionsImplantation& options)
{
    ReglagesImplantation r;
    ChoisirCouleurs(r, circuit.Couleurs, options.ModeCouleurImpr);
    if (options.ReglagesMenus) {
        ReglagesDesMenus(r, circuit.Reglages);
        options.Echelle = circuit.Vue.EchelleEcran;
        options.Rotation = 0;
        options.PFlipY = false;
    } else {
        ReglagesDesOptions(r, options);
    }
    return r;
}
