#include "core/render/DessinEcran.h"

#include "core/render/ErreurRendu.h"
#include "core/render/ObjetsEcran.h"
#include "core/render/TextesCuivreEcran.h"
#include "core/render/ValeursVue.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

void DessinerPisteEcran(const FenetreEditeur& fenetre, ImageDessin& Ctrl, int16_t DrawMode, const Piste& piste)
{
    Ctrl.DrawMode(DrawMode);
    const ValeursVue v = LireValeursVue(fenetre);
    Ctrl.FillStyle(SurfaceDessin::RemplissagePlein);
    Ctrl.DrawStyle(SurfaceDessin::StylePlein);
    DessinerPiste(fenetre, v, Ctrl, piste);
    Ctrl.DrawWidth(1);
    Ctrl.Refresh();
}

void DessinerComposantEcran(const FenetreEditeur& fenetre, ImageDessin& Ctrl, int16_t DrawMode,
                            const Composant& composant)
{
    Ctrl.DrawMode(DrawMode);
    const ValeursVue v = LireValeursVue(fenetre);
    Ctrl.FontTransparent(!v.TextesSurBlanc);
    MesuresComposants mesures;
    DessinerComposant(fenetre, v, Ctrl, composant, mesures);
    Ctrl.Refresh();
}

void DessinerTexteCuivreEcran(const FenetreEditeur& fenetre, ImageDessin& Ctrl, int16_t DrawMode,
                              const TexteCuivre& texte)
{
    Ctrl.DrawMode(DrawMode);
    const ValeursVue v = LireValeursVue(fenetre);
    const Liste<TexteCuivre> seul{std::make_shared<TexteCuivre>(texte)};
    DessinerTextesCuivreEcran(fenetre, v, Ctrl, seul, false);
    Ctrl.Refresh();
}

namespace {

void DessinerGroupe(const FenetreEditeur& fenetre, ImageDessin& Ctrl, int16_t DrawMode, std::string_view Selecteur)
{
    Ctrl.DrawMode(DrawMode);
    const bool deplace = Selecteur == "2";
    const EtatCircuit& c = fenetre.Circuit;
    const ValeursVue v = LireValeursVue(fenetre);
    DessinerTextesCuivreEcran(fenetre, v, Ctrl, deplace ? c.Liste_TxtCUDeplace : c.Liste_TxtCUPP, false);
    DessinerPistesEtComposants(fenetre, v, Ctrl, deplace ? c.Liste_PisteDeplace : c.Liste_PistePP,
                               deplace ? c.Liste_CompoDeplace : c.Liste_CompoPP);
    Ctrl.Refresh();
}

// Notes the runs of a drawing for as long as it lives, also when the
// drawing stops on an error: what was written is then what was noted.
class NoteFantome {
public:
    NoteFantome(ImageDessin& image, JournalPlages& journal, std::string_view objet = {}) : Image(image)
    {
        journal.Vider();
        journal.Objet = objet;
        journal.Largeur = image.ScaleWidth();
        journal.Hauteur = image.ScaleHeight();
        image.Noter(&journal);
    }
    NoteFantome(const NoteFantome&) = delete;
    NoteFantome& operator=(const NoteFantome&) = delete;
    ~NoteFantome() { Image.Noter(nullptr); }

private:
    ImageDessin& Image;
};

// Pixels of the ghost model's margin on every side: as far as the group may
// be carried before its model is noted again.
constexpr int32_t MargeModele = 128;

// The margin in mil, the least at or beyond MargeModele pixels that is a
// whole number of pixels at this scale; none when no such value is near.
std::optional<int32_t> MargeMil(float echelle)
{
    const auto debut = static_cast<int32_t>(std::ceil(MargeModele / static_cast<double>(echelle)));
    for (int32_t mil = debut; mil < debut + 1000; ++mil)
        if (const double pixels = mil * static_cast<double>(echelle); std::abs(pixels - std::round(pixels)) < 1e-4)
            return mil;
    return std::nullopt;
}

// Notes the group's ghost on the picture's scratch picture, from a view
// scrolled back by the margin and wider by twice it. False when the ghost
// cannot be noted whole: a shape the device draws its own way, a view beyond
// 16 bits, or no scratch picture for this kind of picture.
bool NoterModele(const FenetreEditeur& fenetre, ImageDessin& Ctrl, std::string_view Selecteur)
{
    ModeleFantome& modele = Ctrl.Modele();
    modele.Oublier();
    const float echelle = fenetre.Vue.EchelleEcran;
    const std::optional<int32_t> margeMil = MargeMil(echelle);
    if (!margeMil)
        return false;
    const auto marge = static_cast<int32_t>(std::lround(*margeMil * static_cast<double>(echelle)));
    VueCircuit vue = fenetre.Vue;
    const int64_t largeurVue = int64_t{vue.LargeurImage} + 2 * marge, hauteurVue = int64_t{vue.HauteurImage} + 2 * marge;
    const int64_t barreX = int64_t{fenetre.BarreX} - *margeMil, barreY = int64_t{fenetre.BarreY} - *margeMil;
    if (std::max(largeurVue, hauteurVue) > INT16_MAX || std::min(barreX, barreY) < INT16_MIN)
        return false;
    vue.LargeurImage = static_cast<int16_t>(largeurVue);
    vue.HauteurImage = static_cast<int16_t>(hauteurVue);
    const FenetreEditeur etendue{fenetre.Circuit,  vue, fenetre.Reglages, fenetre.Couleurs, fenetre.Infos,
                                 static_cast<int16_t>(barreX), static_cast<int16_t>(barreY)};
    try {
        ImageDessin* brouillon = Ctrl.Brouillon(Ctrl.ScaleWidth() + 2 * marge, Ctrl.ScaleHeight() + 2 * marge);
        if (brouillon == nullptr)
            return false;
        brouillon->PrendreEtat(Ctrl);
        const NoteFantome note(*brouillon, modele.Plages);
        DessinerGroupe(etendue, *brouillon, SurfaceDessin::ModeNonXor, Selecteur);
    } catch (const ErreurRendu&) {
        modele.Oublier();
        return false;
    }
    if (!modele.Plages.Complet) {
        modele.Oublier();
        return false;
    }
    modele.Plages.Objet = Selecteur;
    modele.Plages.Largeur = Ctrl.ScaleWidth();
    modele.Plages.Hauteur = Ctrl.ScaleHeight();
    modele.Pret = true;
    modele.Echelle = echelle;
    modele.Marge = marge;
    return true;
}

// Whether the runs were noted for this group on a picture as this one.
bool NotesPour(const JournalPlages& journal, const ImageDessin& Ctrl, std::string_view Selecteur)
{
    return journal.Objet == Selecteur && journal.Largeur == Ctrl.ScaleWidth() && journal.Hauteur == Ctrl.ScaleHeight();
}

bool ModeleDe(const ModeleFantome& modele, const ImageDessin& Ctrl, std::string_view Selecteur)
{
    return modele.Pret && NotesPour(modele.Plages, Ctrl, Selecteur);
}

// Writes a ghost's noted runs again, which draws it or takes it off.
void RejouerFantome(ImageDessin& Ctrl, const JournalPlages& journal, int32_t decalageX = 0, int32_t decalageY = 0)
{
    Ctrl.DrawMode(SurfaceDessin::ModeNonXor);
    Ctrl.Rejouer(journal, decalageX, decalageY);
    Ctrl.Refresh();
}

// The whole pixels the model is to be moved by for the group's way since it
// was noted; none when the way is not whole pixels or leaves the margin.
std::optional<std::pair<int32_t, int32_t>> DecalageModele(const ModeleFantome& modele)
{
    const double x = modele.TrajetX * static_cast<double>(modele.Echelle);
    const double y = modele.TrajetY * static_cast<double>(modele.Echelle);
    const double px = std::round(x), py = std::round(y);
    if (std::abs(x - px) > 1e-3 || std::abs(y - py) > 1e-3 || std::max(std::abs(px), std::abs(py)) > modele.Marge)
        return std::nullopt;
    return std::pair{static_cast<int32_t>(px) - modele.Marge, static_cast<int32_t>(py) - modele.Marge};
}

// Writes the model's runs where the group's way puts them, when it does:
// the ghost is then shown, or taken off if it was.
bool EcrireModele(ImageDessin& Ctrl, ModeleFantome& modele)
{
    const auto decalage = DecalageModele(modele);
    if (!decalage)
        return false;
    RejouerFantome(Ctrl, modele.Plages, decalage->first, decalage->second);
    modele.Montre = !modele.Montre;
    return true;
}

} // namespace

void DessinerGroupeFlottant(const FenetreEditeur& fenetre, ImageDessin& Ctrl, int16_t DrawMode,
                            std::string_view Selecteur)
{
    Ctrl.Modele().Oublier();
    if (DrawMode != SurfaceDessin::ModeNonXor) {
        DessinerGroupe(fenetre, Ctrl, DrawMode, Selecteur);
        return;
    }
    const NoteFantome note(Ctrl, Ctrl.JournalFantome(), Selecteur);
    DessinerGroupe(fenetre, Ctrl, DrawMode, Selecteur);
}

void DessinerGroupeDecale(const FenetreEditeur& fenetre, ImageDessin& Ctrl, std::string_view Selecteur, int32_t dx,
                          int32_t dy)
{
    ModeleFantome& modele = Ctrl.Modele();
    if (ModeleDe(modele, Ctrl, Selecteur) && !modele.Montre && modele.Echelle == fenetre.Vue.EchelleEcran) {
        modele.TrajetX += dx;
        modele.TrajetY += dy;
        if (EcrireModele(Ctrl, modele))
            return;
    }
    if (NoterModele(fenetre, Ctrl, Selecteur) && EcrireModele(Ctrl, modele))
        return;
    DessinerGroupeFlottant(fenetre, Ctrl, SurfaceDessin::ModeNonXor, Selecteur);
}

void EffacerGroupeFlottant(const FenetreEditeur& fenetre, ImageDessin& Ctrl, std::string_view Selecteur)
{
    ModeleFantome& modele = Ctrl.Modele();
    if (modele.Montre) {
        if (ModeleDe(modele, Ctrl, Selecteur) && EcrireModele(Ctrl, modele))
            return;
        modele.Oublier();
    }
    JournalPlages& journal = Ctrl.JournalFantome();
    if (journal.Complet && NotesPour(journal, Ctrl, Selecteur)) {
        RejouerFantome(Ctrl, journal);
    } else {
        DessinerGroupe(fenetre, Ctrl, SurfaceDessin::ModeNonXor, Selecteur);
    }
    journal.Vider();
}

void DessinerRectangleSelection(const FenetreEditeur& fenetre, ImageDessin& Ctrl, int16_t DrawMode, int16_t x1,
                                int16_t y1, int16_t x2, int16_t y2)
{
    const float E = fenetre.Vue.EchelleEcran;
    Ctrl.DrawMode(DrawMode);
    Ctrl.FillStyle(SurfaceDessin::RemplissageTransparent);
    Ctrl.DrawStyle(SurfaceDessin::StylePointille);
    Ctrl.Boite(PixelVue(x2, fenetre.BarreX, E), PixelVue(y2, fenetre.BarreY, E), PixelVue(x1, fenetre.BarreX, E),
               PixelVue(y1, fenetre.BarreY, E), 0);
    Ctrl.Refresh();
}
