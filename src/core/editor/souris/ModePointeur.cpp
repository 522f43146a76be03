/*
 * Runs the pointer mode. In the idle Pointeur action, a click takes a track, component or copper
 * text off the board into a floating object, or with Shift opens the object's property dialog.
 * Later moves drag the object and redraw its ghost, a non-left click turns it, and a left click
 * drops it back onto the board. The floating track and component are PisteFlottante and
 * CompoFlottant, shared with the trace and placement modes; the text is TexteCuFlottant.
 * ActionEnCours picks which object each step uses. Undo saves the object's old state when it is
 * taken and its new state when it is dropped.
 */
#include "core/editor/souris/ModePointeur.h"

#include "core/common/Arrondi.h"
#include "core/common/NombresSaisis.h"
#include "core/editor/BoutonsSouris.h"
#include "core/editor/EnregistrementUndo.h"
#include "core/editor/EtatSouris.h"
#include "core/editor/FantomeSouris.h"
#include "core/editor/GroupeObjets.h"
#include "core/editor/PointagePointeur.h"
#include "core/editor/PointageSelection.h"
#include "core/editor/RotationSouris.h"
#include "core/editor/souris/FenetreSouris.h"
#include "core/editor/souris/PlacementComposant.h"
#include "core/editor/souris/TracePiste.h"
#include "core/model/EtatApplication.h"
#include "core/render/SurfaceDessin.h"

#include <algorithm>
#include <utility>

namespace A = ActionsSouris;

namespace {

// A component with no type counts as not stretchable.
bool Etirable(const Composant& compo) { return compo.typec && compo.typec->Etirable; }

// The midpoint of a stretchable component's ends, summed wide and rounded.
std::pair<int16_t, int16_t> Milieu(const Composant& compo)
{
    // Sums in 32 bits so that two large 16-bit coordinates cannot overflow; for example X=100 and
    // X2=203 give 151.5, which ArrondiPair rounds.
    return {static_cast<int16_t>(ArrondiPair((int32_t{compo.X} + compo.X2) / 2.0)),
            static_cast<int16_t>(ArrondiPair((int32_t{compo.Y} + compo.Y2) / 2.0))};
}

// One object as a group, for the group's checked moves and turns.
struct Seul {
    Liste<Composant> compos;
    Liste<Piste> pistes;
    Liste<TexteCuivre> textes;
    // The group refers to the three lists above, which must be declared before it so they exist
    // when it is built.
    GroupeObjets groupe{compos, pistes, textes, ""};
};

bool Decaler(Seul& seul, int32_t dx, int32_t dy)
{
    // The group's own check decides; on refusal nothing moves, and the caller keeps the old
    // position.
    if (!DecalagePossible(seul.groupe, dx, dy))
        return false;
    DecalerGroupe(seul.groupe, dx, dy);
    return true;
}

// The panel's values that a dragged component takes at each move; false, with
// nothing taken, when the angle box holds a number beyond 16 bits.
bool LirePanneauCompo(Composant& compo, const PanneauPointeur& panneau, bool angle)
{
    const std::optional<int16_t> lu = LireEntier16(panneau.MR_Angle);
    // With angle false the angle box is ignored, even when it is unreadable; nothing else is read
    // from the panel after a refusal.
    if (angle && !lu)
        return false;
    if (angle)
        compo.angle = *lu;
    // The face list is zero-based and faces are one-based: list entry 0 gives face 1.
    compo.Face = static_cast<int16_t>(panneau.MR_Face + 1);
    compo.Ref = panneau.MR_Ref;
    compo.Valeur = panneau.MR_Valeur;
    compo.CoefPast = panneau.MR_CoefPast;
    return true;
}

template <class Objet>
void Retirer(Liste<Objet>& liste, const std::shared_ptr<Objet>& objet)
{
    // Precondition: the object is in the list, since find's end() would otherwise be passed to
    // erase.
    liste.erase(std::find(liste.begin(), liste.end(), objet));
}

} // namespace

ModePointeur::ModePointeur(EtatSouris& souris, EtatApplication& app, FenetreSouris& fenetre,
                           PlacementComposant& placement, TracePiste& trace)
    : ModeFenetre(souris, app, fenetre), placement_(placement), trace_(trace)
{
}

void ModePointeur::Entrer() { souris_.ActionEnCours = A::Pointeur; }

void ModePointeur::Quitter()
{
    // The floating component and track are replaced with new objects rather than cleared. Objects
    // taken from the board, or dropped onto it, are then no longer shared with the placement and
    // trace modes.
    app_.Vue.ImageFraiche = true;
    placement_.CompoFlottant = std::make_shared<Composant>();
    trace_.PisteFlottante = std::make_shared<Piste>();
}

// Only the idle action allows undo; any drag counts as an edit under way.
bool ModePointeur::UndoPermis() const { return souris_.ActionEnCours == A::Pointeur; }

bool ModePointeur::EditionEnCours() const { return !UndoPermis(); }

bool ModePointeur::Cliquer(int16_t px, int16_t py, int16_t bouton, int16_t touches)
{
    const bool gauche = bouton == BoutonsSouris::Gauche;
    if (souris_.ActionEnCours == A::Pointeur) {
        // Only Shift alone opens the dialogs; Shift together with another modifier takes the
        // object like a plain click.
        if (touches == TouchesSouris::Shift)
            OuvrirProprietes(px, py, gauche);
        else
            Prendre(px, py, gauche);
        return false;
    }
    // Any non-left button turns the object, and only a whole non-stretchable component asks for
    // the replayed move.
    if (!gauche)
        return Tourner(px, py, touches);
    Deposer();
    return false;
}

void ModePointeur::Prendre(int16_t px, int16_t py, bool gauche)
{
    const PrisePointeur prise =
        PointerPrise(app_.Circuit, app_.Reglages, app_.Vue.ToleranceSelection, px, py, gauche);
    if (prise.Rien()) {
        // Nothing hit: only the explanations change, and the undo sets stay as they were.
        fenetre_.AdjExplicationsPointeur();
        return;
    }
    // The undo sets restart before the taken object's old state is saved.
    ResetUndo(app_.Circuit);
    if (prise.piste)
        PrendrePiste(prise, px, py);
    else if (prise.compo)
        PrendreCompo(prise);
    else
        PrendreTexte(prise);
    fenetre_.RedessinerCircuit();
    fenetre_.AdjExplicationsPointeur();
}

namespace {

// The dialog edits the object in place: the undo sets receive it as it was
// and as the dialog leaves it, whether the dialog was cancelled or not.
template <class Objet, class Dialogue>
void EditerEnPlace(EtatCircuit& circuit, FenetreSouris& fenetre, const std::shared_ptr<Objet>& objet,
                   void (*ancien)(EtatCircuit&, const Objet&),
                   void (*nouveau)(EtatCircuit&, std::shared_ptr<Objet>), Dialogue dialogue)
{
    ResetUndo(circuit);
    ancien(circuit, *objet);
    // Selected is set so that the redraw shows the object highlighted during the dialog; it is
    // cleared before the new state is saved.
    objet->Selected = true;
    fenetre.RedessinerCircuit();
    dialogue(*objet);
    objet->Selected = false;
    nouveau(circuit, objet);
    fenetre.RedessinerCircuit();
}

} // namespace

void ModePointeur::OuvrirProprietes(int16_t px, int16_t py, bool gauche)
{
    const ObjetPointe objet =
        PointerObjet(app_.Circuit, app_.Reglages, app_.Vue.ToleranceSelection, px, py, gauche);
    if (objet.piste) {
        // The floating track becomes the board track itself, which stays in its list while the
        // dialog edits it.
        trace_.PisteFlottante = objet.piste;
        EditerEnPlace(app_.Circuit, fenetre_, objet.piste, &SauverAncienPisteUndo, &SauverNouveauPisteUndo,
                      [this](Piste& pist) { fenetre_.ProprietesPiste(pist); });
    } else if (objet.compo) {
        placement_.CompoFlottant = objet.compo;
        EditerEnPlace(app_.Circuit, fenetre_, objet.compo, &SauverAncienCompoUndo, &SauverNouveauCompoUndo,
                      [this](Composant& compo) { fenetre_.ProprietesComposant(compo); });
    } else if (objet.texte) {
        TexteCuFlottant = objet.texte;
        EditerEnPlace(app_.Circuit, fenetre_, objet.texte, &SauverAncienTxtCUUndo, &SauverNouveauTxtCUUndo,
                      [this](TexteCuivre& texte) { fenetre_.EditerTexteCuivre(texte); });
    }
    fenetre_.AdjExplicationsPointeur();
}

void ModePointeur::PrendrePiste(const PrisePointeur& prise, int16_t px, int16_t py)
{
    trace_.PisteFlottante = prise.piste;
    SauverAncienPisteUndo(app_.Circuit, *prise.piste);
    // The old state is saved before removal; afterwards the track lives only as the floating
    // object.
    Retirer(app_.Circuit.Liste_Piste, prise.piste);
    // Node numbers are one-based, and 0 means the track was taken by its body; the drag then
    // measures offsets from this click point.
    if (prise.noeud != 0) {
        souris_.ActionEnCours = A::BougerNoeud;
        NumNoeud = prise.noeud;
    } else {
        souris_.ActionEnCours = A::DeplacerPiste;
        souris_.PointRefX = px;
        souris_.PointRefY = py;
    }
    fenetre_.MontrerPrisePointeur(*prise.piste);
}

void ModePointeur::PrendreCompo(const PrisePointeur& prise)
{
    placement_.CompoFlottant = prise.compo;
    SauverAncienCompoUndo(app_.Circuit, *prise.compo);
    Retirer(app_.Circuit.Liste_Composant, prise.compo);
    if (prise.extremite != 0) {
        // Taking a component by an end resets the swap flag, so that with BougerPastille1 the
        // first end follows.
        placement_.ExtremiteInversee = false;
        souris_.ActionEnCours = prise.extremite == 1 ? A::BougerPastille1 : A::BougerPastille2;
    } else {
        souris_.ActionEnCours = A::DeplacerComposant;
    }
    fenetre_.MontrerPrisePointeur(*prise.compo, prise.extremite == 0);
}

void ModePointeur::PrendreTexte(const PrisePointeur& prise)
{
    TexteCuFlottant = prise.texte;
    SauverAncienTxtCUUndo(app_.Circuit, *prise.texte);
    Retirer(app_.Circuit.Liste_TexteCuivre, prise.texte);
    souris_.ActionEnCours = A::DeplacerTexteCuivre;
    fenetre_.MontrerPrisePointeur(*prise.texte);
}

bool ModePointeur::PremiereExtremiteSuit() const
{
    // Example: BougerPastille2 with ExtremiteInversee true makes the first end (X, Y) follow,
    // because a turn has swapped the ends.
    return (souris_.ActionEnCours == A::BougerPastille1) != placement_.ExtremiteInversee;
}

bool ModePointeur::MettreAJour(Piste& pist, int16_t px, int16_t py, const PanneauPointeur& panneau)
{
    pist.Face = static_cast<int16_t>(panneau.MR_Face + 1);
    pist.Largeur = LireLargeurPiste(panneau.MR_Largeur);
    if (souris_.ActionEnCours == A::BougerNoeud) {
        // NumNoeud is one-based, and at() throws when it is out of range.
        Noeud& noeud = pist.Liste_Noeud.at(NumNoeud - 1);
        noeud.X = px;
        noeud.Y = py;
        return true;
    }
    Seul seul;
    // The shift works on a copy in a throwaway group, so pist changes only when the shift is
    // allowed.
    seul.pistes.push_back(std::make_shared<Piste>(pist));
    // The offset is measured from the last reference point: with reference (100,100) and point
    // (110,95) the track shifts by (10,-5), and Bouger then makes the point the new reference.
    if (!Decaler(seul, int32_t{px} - souris_.PointRefX, int32_t{py} - souris_.PointRefY))
        return false;
    pist = *seul.pistes.front();
    return true;
}

bool ModePointeur::MettreAJour(Composant& compo, int16_t px, int16_t py, const PanneauPointeur& panneau)
{
    const bool entier = souris_.ActionEnCours == A::DeplacerComposant;
    // For a stretchable component dragged whole, the angle box is not read.
    if (!LirePanneauCompo(compo, panneau, !(entier && Etirable(compo))))
        return false;
    if (entier && Etirable(compo)) {
        // The component shifts so that its midpoint lands on the point; the reference records the
        // midpoint from before the shift.
        const auto [mx, my] = Milieu(compo);
        Seul seul;
        seul.compos.push_back(std::make_shared<Composant>(compo));
        if (!Decaler(seul, int32_t{px} - mx, int32_t{py} - my))
            return false;
        compo = *seul.compos.front();
        souris_.PointRefX = mx;
        souris_.PointRefY = my;
    } else if (entier || PremiereExtremiteSuit()) {
        compo.X = px;
        compo.Y = py;
    } else {
        compo.X2 = px;
        compo.Y2 = py;
    }
    return true;
}

void ModePointeur::Bouger(int16_t px, int16_t py, int16_t, int16_t)
{
    const std::string& action = souris_.ActionEnCours;
    const PanneauPointeur panneau = fenetre_.LirePanneauPointeur();
    if (action == A::DeplacerPiste || action == A::BougerNoeud) {
        // Works on a copy, so a refused update leaves the floating track and its ghost as they
        // were.
        Piste nouvelle = *trace_.PisteFlottante;
        if (!MettreAJour(nouvelle, px, py, panneau))
            return;
        // The old ghost must be erased while the object still holds its old shape, or it would
        // stay on the picture.
        Fantome(true);
        *trace_.PisteFlottante = std::move(nouvelle);
        // Only a body drag moves the reference; a node drag sets the node's absolute position.
        if (action == A::DeplacerPiste) {
            souris_.PointRefX = px;
            souris_.PointRefY = py;
        }
    } else if (action == A::DeplacerComposant || action == A::BougerPastille1 || action == A::BougerPastille2) {
        Composant nouveau = *placement_.CompoFlottant;
        if (!MettreAJour(nouveau, px, py, panneau))
            return;
        Fantome(true);
        *placement_.CompoFlottant = std::move(nouveau);
    } else if (action == A::DeplacerTexteCuivre) {
        Fantome(true);
        TexteCuivre& texte = *TexteCuFlottant;
        texte.X = px;
        texte.Y = py;
        texte.Face = static_cast<int16_t>(panneau.MR_Face + 1);
        texte.angle = LireAngle(panneau.MR_Angle);
    } else {
        // Other actions, the idle one included, draw nothing.
        return;
    }
    Fantome(false);
}

bool ModePointeur::Tourner(int16_t px, int16_t py, int16_t touches)
{
    const std::string& action = souris_.ActionEnCours;
    const int16_t pas = PasRotation(touches);
    const PanneauPointeur panneau = fenetre_.LirePanneauPointeur();
    Composant& compo = *placement_.CompoFlottant;
    // A whole non-stretchable component turns only through the angle box: the angle is stepped,
    // folded and written back, and returning true lets the replayed move read it. An unreadable
    // box leaves it unchanged.
    if (action == A::DeplacerComposant && !Etirable(compo)) {
        // The move handling that follows erases the ghost and draws the turn.
        if (const std::optional<int16_t> angle = LireEntier16(panneau.MR_Angle, pas))
            fenetre_.EcrireAnglePointeur(PlierAngleComposant(*angle));
        return true;
    }
    // On a node, a non-left click adds or removes a node instead of turning.
    if (action == A::BougerNoeud) {
        TournerNoeud(px, py, touches);
        return false;
    }
    Fantome(true);
    if (action == A::DeplacerPiste) {
        Seul seul;
        seul.pistes.push_back(trace_.PisteFlottante);
        // The group holds the floating track itself, so the track turns in place about the last
        // drag point.
        TournerPointsGroupe(seul.groupe, souris_.PointRefX, souris_.PointRefY, pas);
    } else if (action == A::DeplacerTexteCuivre) {
        TexteCuivre& texte = *TexteCuFlottant;
        texte.X = px;
        texte.Y = py;
        texte.Face = static_cast<int16_t>(panneau.MR_Face + 1);
        texte.angle = LireAngleTourne(panneau.MR_Angle, pas);
        fenetre_.EcrireAnglePointeur(texte.angle);
    } else if (action == A::DeplacerComposant) {
        // A stretchable component dragged whole turns about its midpoint, which also becomes the
        // reference.
        const auto [mx, my] = Milieu(compo);
        souris_.PointRefX = mx;
        souris_.PointRefY = my;
        Seul seul;
        seul.compos.push_back(placement_.CompoFlottant);
        TournerPointsGroupe(seul.groupe, mx, my, pas);
    } else if (action == A::BougerPastille1 || action == A::BougerPastille2) {
        // The ends swap and the flag flips, so the end under the mouse keeps following. If the
        // angle box is unreadable, the panel values are not taken, but the swap still happens.
        placement_.ExtremiteInversee = !placement_.ExtremiteInversee;
        LirePanneauCompo(compo, panneau, true);
        std::swap(compo.X, compo.X2);
        std::swap(compo.Y, compo.Y2);
    } else {
        return false;
    }
    Fantome(false);
    return false;
}

void ModePointeur::TournerNoeud(int16_t px, int16_t py, int16_t touches)
{
    Fantome(true);
    auto& noeuds = trace_.PisteFlottante->Liste_Noeud;
    const auto position = noeuds.begin() + static_cast<std::ptrdiff_t>(NumNoeud - 1);
    // With no modifier, a node is inserted at the click point before the current one, and NumNoeud
    // then names the new node; with any modifier, the current node is removed.
    if (touches == 0) {
        noeuds.insert(position, Noeud{px, py});
    } else {
        noeuds.erase(position);
        // Example: removing one of two nodes leaves one, so the track is dropped; it is neither
        // put back on the board nor saved as new for undo.
        if (noeuds.size() <= 1) {
            // The track is gone; its copy from before the pick stays for undo.
            app_.DocumentModifie = true;
            souris_.ActionEnCours = A::Pointeur;
            app_.Vue.ImageFraiche = true;
            fenetre_.AdjExplicationsPointeur();
            return;
        }
        // Removing the last node makes the previous one current: with 5 nodes and NumNoeud 5, the
        // erase leaves 4 nodes and NumNoeud 4.
        NumNoeud = std::min(NumNoeud, noeuds.size());
    }
    Fantome(false);
}

void ModePointeur::Deposer()
{
    const std::string& action = souris_.ActionEnCours;
    // The ghost is erased before the object is drawn in copy mode, so the picture is left clean.
    Fantome(true);
    app_.Vue.ImageFraiche = true;
    if (action == A::DeplacerPiste || action == A::BougerNoeud) {
        fenetre_.Dessiner(*trace_.PisteFlottante, SurfaceDessin::ModeCopie);
        // The same shared object goes back on the board and remains the floating one until the
        // next pick or Quitter replaces it.
        app_.Circuit.Liste_Piste.push_back(trace_.PisteFlottante);
        SauverNouveauPisteUndo(app_.Circuit, trace_.PisteFlottante);
    } else if (action == A::DeplacerTexteCuivre) {
        fenetre_.Dessiner(*TexteCuFlottant, SurfaceDessin::ModeCopie);
        app_.Circuit.Liste_TexteCuivre.push_back(TexteCuFlottant);
        SauverNouveauTxtCUUndo(app_.Circuit, TexteCuFlottant);
    } else if (action == A::DeplacerComposant || action == A::BougerPastille1 || action == A::BougerPastille2) {
        fenetre_.Dessiner(*placement_.CompoFlottant, SurfaceDessin::ModeCopie);
        app_.Circuit.Liste_Composant.push_back(placement_.CompoFlottant);
        SauverNouveauCompoUndo(app_.Circuit, placement_.CompoFlottant);
    } else {
        // In the idle action nothing is dropped, and the document stays unmodified.
        return;
    }
    app_.DocumentModifie = true;
    souris_.ActionEnCours = A::Pointeur;
    fenetre_.AdjExplicationsPointeur();
}

void ModePointeur::Fantome(bool effacer)
{
    const std::string& action = souris_.ActionEnCours;
    const auto dessiner = [&](auto& objet) {
        if (effacer)
            ::EffacerFantome(objet, app_.Vue, fenetre_);
        else
            ::MontrerFantome(objet, app_.Vue, fenetre_);
    };
    // Any other action, the idle one included, falls through to the floating component.
    if (action == A::DeplacerPiste || action == A::BougerNoeud)
        dessiner(*trace_.PisteFlottante);
    else if (action == A::DeplacerTexteCuivre)
        dessiner(*TexteCuFlottant);
    else
        dessiner(*placement_.CompoFlottant);
}
