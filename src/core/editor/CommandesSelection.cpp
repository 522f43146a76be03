/*
 * Carries out the selection panel's commands on the board lists of EtatApplication. Each command
 * but Tous and Aucun passes the mouse router's guard first, then selects, copies or lifts the
 * counting objects into the clipboard or move sets. Removals are recorded for undo, as one action,
 * before the objects leave the board. A command then either redraws the board or sets a floating
 * action with a reference point that the mouse handlers later drop.
 */
#include "core/editor/CommandesSelection.h"

#include "core/common/BoiteMessage.h"
#include "core/editor/CopieObjet.h"
#include "core/editor/DessinSelection.h"
#include "core/editor/EnregistrementUndo.h"
#include "core/editor/EtatSouris.h"
#include "core/editor/GroupeObjets.h"
#include "core/editor/PointReference.h"
#include "core/editor/souris/AiguillageSouris.h"
#include "core/editor/souris/SelectionMultiple.h"
#include "core/model/EtatApplication.h"
#include "core/render/SurfaceDessin.h"

#include <utility>

namespace {

// An object counts only when it is both selected and visible under the current display settings.
template <class T>
bool Compte(const T& objet, const ReglagesAffichage& reglages)
{
    return objet.Selected && objet.IsVisible(reglages);
}

// Visits copper texts, then components, then tracks, the order every command keeps.
template <class Changer>
void PourTout(EtatCircuit& c, Changer changer)
{
    for (const auto& texte : c.Liste_TexteCuivre)
        changer(*texte);
    for (const auto& compo : c.Liste_Composant)
        changer(*compo);
    for (const auto& piste : c.Liste_Piste)
        changer(*piste);
}

// Takes the counting objects off the board list, in board order, recording a
// copy of each for undo and handing it to `destination` when there is one.
template <class T>
void Enlever(Liste<T>& plateau, const ReglagesAffichage& reglages, EtatCircuit& c,
             void (*enregistrer)(EtatCircuit&, const T&), Liste<T>* destination)
{
    // Objects that do not count move into a fresh list in board order, and the board is replaced
    // at the end, so nothing is erased from the list being walked.
    Liste<T> restants;
    for (auto& objet : plateau) {
        if (!Compte(*objet, reglages)) {
            restants.push_back(std::move(objet));
            continue;
        }
        // The undo copy is recorded before the move, while objet still holds the object; with no
        // destination the object is just not kept and leaves the board.
        enregistrer(c, *objet);
        if (destination)
            destination->push_back(std::move(objet));
    }
    plateau = std::move(restants);
}

void EnleverSelection(EtatCircuit& c, const ReglagesAffichage& reglages, GroupeObjets* destination)
{
    Enlever(c.Liste_TexteCuivre, reglages, c, SauverAncienTxtCUUndo, destination ? &destination->Textes : nullptr);
    Enlever(c.Liste_Composant, reglages, c, SauverAncienCompoUndo, destination ? &destination->Composants : nullptr);
    Enlever(c.Liste_Piste, reglages, c, SauverAncienPisteUndo, destination ? &destination->Pistes : nullptr);
}

void Vider(GroupeObjets groupe)
{
    groupe.Composants.clear();
    groupe.Pistes.clear();
    groupe.Textes.clear();
}

template <class T, class Copie>
void CopierComptants(const Liste<T>& plateau, const ReglagesAffichage& reglages, Liste<T>& pp, Copie copie,
                     bool garderSelection)
{
    for (const auto& objet : plateau) {
        if (!Compte(*objet, reglages))
            continue;
        auto nouveau = copie(*objet);
        // Since every counting object is selected, the copy stays selected only when
        // garderSelection is true: copper texts stay selected, components and tracks come out
        // unselected.
        nouveau->Selected = nouveau->Selected && garderSelection;
        pp.push_back(std::move(nouveau));
    }
}

} // namespace

CommandesSelection::CommandesSelection(AiguillageSouris& aiguillage, EtatApplication& app, BoiteMessage& boite,
                                       DessinSelection& dessin)
    : aiguillage_(aiguillage), souris_(aiguillage.Souris), app_(app), boite_(boite), dessin_(dessin)
{
}

bool CommandesSelection::Accepter() { return aiguillage_.AccepterCommande(); }

void CommandesSelection::Redessiner()
{
    dessin_.RedessinerCircuit();
    // After a full redraw nothing floats on the picture, and AbandonnerRectangle tests this flag.
    app_.Vue.ImageFraiche = true;
}

// A rectangle being drawn is taken off the picture when a command replaces
// its action, so that no ghost of it stays behind.
void CommandesSelection::AbandonnerRectangle()
{
    // Drawing the rectangle again in NonXor mode at the same corners removes it; when the picture
    // is fresh no rectangle is on it, so nothing is drawn.
    if (souris_.ActionEnCours != ActionsSouris::SelectionRectangle2 || app_.Vue.ImageFraiche)
        return;
    dessin_.DessinerRectangleSelection(SurfaceDessin::ModeNonXor, souris_.RectSelX1, souris_.RectSelY1,
                                       souris_.RectSelX2, souris_.RectSelY2);
    app_.Vue.ImageFraiche = true;
}

void CommandesSelection::SelectionnerTout()
{
    const ReglagesAffichage& reglages = app_.Reglages;
    // Visible objects become selected and hidden ones unselected, so a hidden selection does not
    // linger.
    PourTout(app_.Circuit, [&](auto& objet) { objet.Selected = objet.IsVisible(reglages); });
    Redessiner();
}

void CommandesSelection::SelectionnerRien()
{
    PourTout(app_.Circuit, [](auto& objet) { objet.Selected = false; });
    Redessiner();
}

bool CommandesSelection::ChoisirStyle(bool rectangle)
{
    if (!Accepter())
        return false;
    AbandonnerRectangle();
    aiguillage_.Selection.StyleRectangle = rectangle;
    // The idle action replaces the current one only after AbandonnerRectangle, which needs to see
    // the rectangle action to erase it.
    ActionReposSelection(souris_, rectangle);
    return true;
}

bool CommandesSelection::Copier()
{
    if (!Accepter())
        return false;
    EtatCircuit& c = app_.Circuit;
    // The clipboard is emptied first, so a copy replaces its content rather than adding to it.
    Vider(GroupePressePapiers(c));
    CopierComptants(c.Liste_TexteCuivre, app_.Reglages, c.Liste_TxtCUPP, CopierTexteCuivre, true);
    CopierComptants(c.Liste_Composant, app_.Reglages, c.Liste_CompoPP, CopierComposant, false);
    CopierComptants(c.Liste_Piste, app_.Reglages, c.Liste_PistePP, CopierPiste, false);
    return true;
}

// The selection leaves the board, recorded for undo as one action, into the
// emptied `destination` when there is one.
void CommandesSelection::Enlever(GroupeObjets* destination)
{
    if (destination)
        Vider(*destination);
    // Undo is reset before the removal, so the undo sets hold only this removal.
    ResetUndo(app_.Circuit);
    EnleverSelection(app_.Circuit, app_.Reglages, destination);
}

bool CommandesSelection::Couper()
{
    if (!Accepter())
        return false;
    GroupeObjets pressePapiers = GroupePressePapiers(app_.Circuit);
    Enlever(&pressePapiers);
    app_.DocumentModifie = true;
    Redessiner();
    return true;
}

bool CommandesSelection::Supprimer()
{
    if (!Accepter())
        return false;
    Enlever(nullptr);
    app_.DocumentModifie = true;
    Redessiner();
    return true;
}

bool CommandesSelection::Deplacer()
{
    if (!Accepter())
        return false;
    GroupeObjets deplace = GroupeDeplace(app_.Circuit);
    Enlever(&deplace);
    // The reference point comes from the lifted group, so the floating group starts where its
    // objects stood.
    const PointReferenceGroupe reference = PointReference(deplace, app_.Vue);
    souris_.PointRefX = reference.X;
    souris_.PointRefY = reference.Y;
    souris_.ActionEnCours = ActionsSouris::Deplacer;
    // The board is redrawn without the lifted objects; DocumentModifie is left for the drop to
    // set.
    Redessiner();
    return true;
}

bool CommandesSelection::Coller()
{
    if (!Accepter())
        return false;
    const GroupeObjets pressePapiers = GroupePressePapiers(app_.Circuit);
    // An empty clipboard shows the message and leaves the action unchanged.
    if (pressePapiers.Vide()) {
        boite_.Afficher(app_.Langue.MessageLangue("Tobrik", "ErreurCollerMsg"),
                        app_.Langue.MessageLangue("Tobrik", "ErreurCollerTitre"), BoutonsMessage::OK,
                        IconeMessage::Information);
        return false;
    }
    // Paste does not redraw, so a rectangle being drawn has to be erased before the action
    // changes.
    AbandonnerRectangle();
    const PointReferenceGroupe reference = PointReference(pressePapiers, app_.Vue);
    souris_.PointRefX = reference.X;
    souris_.PointRefY = reference.Y;
    souris_.ActionEnCours = ActionsSouris::Coller;
    return true;
}

std::string CommandesSelection::Explications() const
{
    const Langue& langue = app_.Langue;
    const std::string& action = souris_.ActionEnCours;
    if (action == ActionsSouris::Deplacer || action == ActionsSouris::Coller)
        return langue.MessageLangue("Tobrik", "CollerExplications");
    if (action == ActionsSouris::SelectionUnParUn)
        return langue.MessageLangue("Tobrik", "SelectUnExplications");
    // Every other action, the rectangle style's included, falls back to the rectangle explanation.
    return langue.MessageLangue("Tobrik", "SelectRectExplications");
}
