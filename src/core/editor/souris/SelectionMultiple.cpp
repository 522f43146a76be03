/*
 * Runs multiple selection according to the ActionEnCours string. Clicks and moves go to helpers
 * that pick one object, anchor, draw and close a rectangle, or move, turn and drop a floating
 * group. The shared flag app.Vue.ImageFraiche tells whether anything floats: when it is false, a
 * rubber rectangle or group ghost is on the picture and must be taken off before anything is drawn
 * over it. The EtatSouris fields keep the rectangle's corners and the group's reference point from
 * one event to the next.
 */
#include "core/editor/souris/SelectionMultiple.h"

#include "core/editor/BoutonsSouris.h"
#include "core/editor/CopieObjet.h"
#include "core/editor/DessinSelection.h"
#include "core/editor/EnregistrementUndo.h"
#include "core/editor/EtatSouris.h"
#include "core/editor/GroupeObjets.h"
#include "core/editor/PointageSelection.h"
#include "core/editor/RectangleSelection.h"
#include "core/editor/RotationSouris.h"
#include "core/model/EtatApplication.h"
#include "core/render/SurfaceDessin.h"

#include <utility>

namespace {

void Pointer(int16_t px, int16_t py, bool gauche, EtatApplication& app, DessinSelection& dessin)
{
    // Only one object is toggled, checked in the order track, component, copper text; it is
    // redrawn at once with the copy pen so the picture shows its new selection state.
    const ObjetPointe objet =
        PointerObjet(app.Circuit, app.Reglages, app.Vue.ToleranceSelection, px, py, gauche);
    const auto basculer = [&](auto& pointe) {
        pointe->Selected = !pointe->Selected;
        dessin.Dessiner(*pointe, SurfaceDessin::ModeCopie);
    };
    if (objet.piste)
        basculer(objet.piste);
    else if (objet.compo)
        basculer(objet.compo);
    else if (objet.texte)
        basculer(objet.texte);
}

void DessinerRectangle(const EtatSouris& s, int16_t x2, int16_t y2, DessinSelection& dessin)
{
    dessin.DessinerRectangleSelection(SurfaceDessin::ModeNonXor, s.RectSelX1, s.RectSelY1, x2, y2);
}

void AncrerRectangle(int16_t px, int16_t py, EtatSouris& s)
{
    // All three corner pairs start at the click, so a rectangle that is closed with no move in
    // between covers the anchor point alone.
    s.RectSelX1 = s.RectSelX2 = s.RectSelX2Prec = px;
    s.RectSelY1 = s.RectSelY2 = s.RectSelY2Prec = py;
    s.ActionEnCours = ActionsSouris::SelectionRectangle2;
}

void TerminerRectangle(EtatSouris& s, EtatApplication& app, DessinSelection& dessin)
{
    // The rubber rectangle is on the picture only when the picture is not fresh; drawing it once
    // more at its last corner takes it off before the toggled objects are drawn.
    if (!app.Vue.ImageFraiche)
        DessinerRectangle(s, s.RectSelX2, s.RectSelY2, dessin);
    // The corners are put in order so the toggle gets X1 <= X2 and Y1 <= Y2; for example, anchor
    // (50, 40) and corner (10, 70) become (10, 40)-(50, 70).
    if (s.RectSelX2 < s.RectSelX1)
        std::swap(s.RectSelX1, s.RectSelX2);
    if (s.RectSelY2 < s.RectSelY1)
        std::swap(s.RectSelY1, s.RectSelY2);
    BasculerDansRectangle(app.Circuit, app.Reglages, s.RectSelX1, s.RectSelY1, s.RectSelX2, s.RectSelY2, dessin);
    app.Vue.ImageFraiche = true;
    s.ActionEnCours = ActionsSouris::SelectionRectangle;
}

void BougerRectangle(int16_t px, int16_t py, EtatSouris& s, VueCircuit& vue, DessinSelection& dessin)
{
    if (!vue.ImageFraiche) {
        // A rectangle already shown is taken off by drawing it again at its last corner, which is
        // kept in the Prec fields.
        s.RectSelX2Prec = s.RectSelX2;
        s.RectSelY2Prec = s.RectSelY2;
        DessinerRectangle(s, s.RectSelX2Prec, s.RectSelY2Prec, dessin);
    }
    s.RectSelX2 = px;
    s.RectSelY2 = py;
    // On a fresh picture there is nothing to erase; the previous corner becomes the new one, and
    // the flag is cleared because the rectangle drawn below now floats.
    if (vue.ImageFraiche) {
        s.RectSelX2Prec = px;
        s.RectSelY2Prec = py;
        vue.ImageFraiche = false;
    }
    DessinerRectangle(s, s.RectSelX2, s.RectSelY2, dessin);
}

void BougerGroupe(int16_t px, int16_t py, EtatSouris& s, EtatApplication& app, DessinSelection& dessin)
{
    GroupeObjets groupe = GroupeFlottant(app.Circuit, s.ActionEnCours);
    // The shift is the pointer's travel from the reference point, computed in 32 bits; for
    // example, reference (100, 200) and pointer (130, 180) give dx 30 and dy -20, and the
    // reference then moves to the pointer.
    const int32_t dx = int32_t{px} - s.PointRefX;
    const int32_t dy = int32_t{py} - s.PointRefY;
    // If the shift would carry any point beyond 16 bits, the whole move is skipped: the group, its
    // ghost and the reference point stay as they were.
    if (!DecalagePossible(groupe, dx, dy))
        return;
    const bool fantomeMontre = !app.Vue.ImageFraiche;
    if (fantomeMontre)
        dessin.EffacerGroupeFlottant(groupe.Selecteur);
    DecalerGroupe(groupe, dx, dy);
    s.PointRefX = px;
    s.PointRefY = py;
    // A ghost just taken off is the group's, so the moved one can be its
    // runs carried along; on a fresh picture the group may have changed.
    if (fantomeMontre)
        dessin.DessinerGroupeDecale(groupe.Selecteur, dx, dy);
    else
        dessin.DessinerGroupeFlottant(SurfaceDessin::ModeNonXor, groupe.Selecteur);
    app.Vue.ImageFraiche = false;
}

void TournerGroupeFlottant(int16_t touches, const EtatSouris& s, EtatApplication& app, DessinSelection& dessin)
{
    GroupeObjets groupe = GroupeFlottant(app.Circuit, s.ActionEnCours);
    const int16_t pas = PasRotation(touches);
    // The turn is about the reference point, by the step the modifier keys give; a turn that would
    // leave 16 bits changes nothing.
    if (!RotationPossible(groupe, s.PointRefX, s.PointRefY, pas))
        return;
    if (!app.Vue.ImageFraiche)
        dessin.EffacerGroupeFlottant(groupe.Selecteur);
    TournerGroupe(groupe, s.PointRefX, s.PointRefY, pas);
    // The ghost is only erased here, and the fresh flag makes the next move draw the turned group
    // whole instead of shifting the old ghost.
    app.Vue.ImageFraiche = true;
}

template <class T, class Enregistrer>
void Poser(Liste<T>& depuis, Liste<T>& plateau, EtatCircuit& circuit, Enregistrer enregistrer)
{
    for (auto& objet : depuis) {
        // Each object is pushed onto the board list before it is moved into the undo record; the
        // source list is cleared only after the loop.
        plateau.push_back(objet);
        enregistrer(circuit, std::move(objet));
    }
    depuis.clear();
}

void Lacher(EtatCircuit& circuit)
{
    // Components, then copper texts, then tracks are taken from the move sets and put on the
    // board.
    Poser(circuit.Liste_CompoDeplace, circuit.Liste_Composant, circuit, SauverNouveauCompoUndo);
    Poser(circuit.Liste_TxtCUDeplace, circuit.Liste_TexteCuivre, circuit, SauverNouveauTxtCUUndo);
    Poser(circuit.Liste_PisteDeplace, circuit.Liste_Piste, circuit, SauverNouveauPisteUndo);
}

template <class T, class Copier, class Enregistrer>
void PoserCopies(const Liste<T>& depuis, Liste<T>& plateau, EtatCircuit& circuit, Copier copier,
                 Enregistrer enregistrer)
{
    for (const auto& objet : depuis) {
        auto copie = copier(*objet);
        plateau.push_back(copie);
        enregistrer(circuit, std::move(copie));
    }
}

void Coller(EtatCircuit& c)
{
    // The undo reset comes before any copy is recorded.
    ResetUndo(c);
    // The clipboard lists are read through const references, so they stay filled and can be pasted
    // again.
    PoserCopies(c.Liste_CompoPP, c.Liste_Composant, c, CopierComposant, SauverNouveauCompoUndo);
    PoserCopies(c.Liste_TxtCUPP, c.Liste_TexteCuivre, c, CopierTexteCuivre, SauverNouveauTxtCUUndo);
    PoserCopies(c.Liste_PistePP, c.Liste_Piste, c, CopierPiste, SauverNouveauPisteUndo);
}

} // namespace

void CliquerSelectionMultiple(int16_t px, int16_t py, int16_t bouton, int16_t touches, bool styleRectangle,
                              EtatSouris& souris, EtatApplication& app, DessinSelection& dessin)
{
    const std::string& action = souris.ActionEnCours;
    const bool gauche = bouton == BoutonsSouris::Gauche;
    if (action == ActionsSouris::SelectionUnParUn) {
        Pointer(px, py, gauche, app, dessin);
    } else if (action == ActionsSouris::SelectionRectangle) {
        AncrerRectangle(px, py, souris);
    } else if (action == ActionsSouris::SelectionRectangle2) {
        TerminerRectangle(souris, app, dessin);
    } else if (action == ActionsSouris::Deplacer || action == ActionsSouris::Coller) {
        // Any button but the left turns the floating group and keeps the current action.
        if (!gauche) {
            TournerGroupeFlottant(touches, souris, app, dessin);
            return;
        }
        if (action == ActionsSouris::Deplacer)
            Lacher(app.Circuit);
        else
            Coller(app.Circuit);
        app.DocumentModifie = true;
        // After a drop or a paste the whole circuit is redrawn, so no ghost is left and the
        // picture counts as fresh.
        dessin.RedessinerCircuit();
        app.Vue.ImageFraiche = true;
        FinActionSelectionMultiple(souris, app.Vue, styleRectangle);
    }
}

void BougerSelectionMultiple(int16_t px, int16_t py, EtatSouris& souris, EtatApplication& app,
                             DessinSelection& dessin)
{
    const std::string& action = souris.ActionEnCours;
    // Moves matter only while a rectangle is being drawn or a group floats; in the idle actions
    // they do nothing.
    if (action == ActionsSouris::SelectionRectangle2)
        BougerRectangle(px, py, souris, app.Vue, dessin);
    else if (action == ActionsSouris::Deplacer || action == ActionsSouris::Coller)
        BougerGroupe(px, py, souris, app, dessin);
}

void ActionReposSelection(EtatSouris& souris, bool styleRectangle)
{
    souris.ActionEnCours = styleRectangle ? ActionsSouris::SelectionRectangle : ActionsSouris::SelectionUnParUn;
}

void FinActionSelectionMultiple(EtatSouris& souris, VueCircuit& vue, bool styleRectangle)
{
    ActionReposSelection(souris, styleRectangle);
    // Only the rectangle style marks the picture fresh here; in one-by-one style the flag is left
    // as it was.
    if (styleRectangle)
        vue.ImageFraiche = true;
}
