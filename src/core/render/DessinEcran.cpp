#include "core/render/DessinEcran.h"

#include "core/render/ObjetsEcran.h"
#include "core/render/TextesCuivreEcran.h"
#include "core/render/ValeursVue.h"

#include <memory>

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
    NoteFantome(ImageDessin& image, std::string_view objet) : Image(image)
    {
        JournalPlages& journal = image.JournalFantome();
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

} // namespace

void DessinerGroupeFlottant(const FenetreEditeur& fenetre, ImageDessin& Ctrl, int16_t DrawMode,
                            std::string_view Selecteur)
{
    if (DrawMode != SurfaceDessin::ModeNonXor) {
        DessinerGroupe(fenetre, Ctrl, DrawMode, Selecteur);
        return;
    }
    const NoteFantome note(Ctrl, Selecteur);
    DessinerGroupe(fenetre, Ctrl, DrawMode, Selecteur);
}

void EffacerGroupeFlottant(const FenetreEditeur& fenetre, ImageDessin& Ctrl, std::string_view Selecteur)
{
    JournalPlages& journal = Ctrl.JournalFantome();
    const bool rejouable = journal.Complet && journal.Objet == Selecteur && journal.Largeur == Ctrl.ScaleWidth() &&
                           journal.Hauteur == Ctrl.ScaleHeight();
    if (rejouable) {
        Ctrl.DrawMode(SurfaceDessin::ModeNonXor);
        Ctrl.Rejouer(journal);
        Ctrl.Refresh();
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
