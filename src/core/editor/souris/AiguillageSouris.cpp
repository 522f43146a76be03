/*
 * Routes each board-picture event to one handler. The pixel point is snapped by AimanterSouris and
 * shown, then passed to the pending one-shot action when ActionPonctuelle is set, or else to the
 * mode chosen by ModeSouris. The modes, the two one-shot actions and the router share one
 * EtatSouris. Its ModeSouris, ActionPonctuelle, ActionEnCours and ActionSuspendue fields decide
 * where events go and how the edit guards answer. Refusals go through Refuser, which shows a
 * translated message box and returns the refusal, so callers can test it inline.
 */
#include "core/editor/souris/AiguillageSouris.h"

#include "core/common/BoiteMessage.h"
#include "core/editor/CadreSouris.h"
#include "core/editor/souris/ActionPonctuelle.h"
#include "core/editor/souris/FenetreSouris.h"
#include "core/model/EtatApplication.h"

// Pointeur receives Placer.Placement and Trace.Trace by reference, so those members must already
// be built; the header's declaration order guarantees it.
AiguillageSouris::AiguillageSouris(EtatApplication& app, FenetreSouris& fenetre, BoiteMessage& boite)
    : Selection(Souris, app, fenetre), Placer(Souris, app, fenetre), Trace(Souris, app, fenetre),
      Pointeur(Souris, app, fenetre, Placer.Placement, Trace.Trace), app_(app), fenetre_(fenetre), boite_(boite),
      origine_(Souris, app.Vue, fenetre), texteCu_(Souris, app, fenetre)
{
}

ModeEdition& AiguillageSouris::Mode(int16_t mode)
{
    // Reuses the const switch, so both overloads map mode values the same way.
    return const_cast<ModeEdition&>(static_cast<const AiguillageSouris&>(*this).Mode(mode));
}

const ModeEdition& AiguillageSouris::Mode(int16_t mode) const
{
    switch (mode) {
    case ModesSouris::Pointeur: return Pointeur;
    case ModesSouris::PlacerComposant: return Placer;
    case ModesSouris::TracerPiste: return Trace;
    // Any other value, out-of-range ones included, falls back to the selection mode.
    default: return Selection;
    }
}

ModeEdition* AiguillageSouris::ActionPonctuelle()
{
    return const_cast<ModeEdition*>(static_cast<const AiguillageSouris&>(*this).ActionPonctuelle());
}

const ModeEdition* AiguillageSouris::ActionPonctuelle() const
{
    if (Souris.ActionPonctuelle && Souris.ActionEnCours == ActionsSouris::Origine)
        return &origine_;
    if (Souris.ActionPonctuelle && Souris.ActionEnCours == ActionsSouris::TexteCu)
        return &texteCu_;
    // A pending one-shot action other than Origine or TexteCu has no handler; the event methods
    // then skip it.
    return nullptr;
}

void AiguillageSouris::Demarrer()
{
    Souris.ModeSouris = ModesSouris::SelectionMultiple;
    Souris.ActionPonctuelle = false;
    app_.Vue.ImageFraiche = true;
    // The next stretchable component is placed starting from its first end.
    Placer.Placement.ExtremiteInversee = false;
    Selection.Entrer();
}

PointSouris AiguillageSouris::Cadrer(double x, double y) const
{
    return AimanterSouris(x, y, app_.Vue, app_.Vue.BarreX, app_.Vue.BarreY);
}

ModeEdition* AiguillageSouris::Destinataire()
{
    // While a one-shot action is pending, the mode gets nothing, even when that action has no
    // handler.
    return Souris.ActionPonctuelle ? ActionPonctuelle() : &Mode(Souris.ModeSouris);
}

void AiguillageSouris::Cliquer(int16_t bouton, int16_t touches, double x, double y)
{
    const PointSouris point = Cadrer(x, y);
    fenetre_.AfficherPosition(point, true);
    // Read before the click, because the one-shot action's click may end it; in that case the Save
    // entry is left as the action left it.
    const bool ponctuelle = Souris.ActionPonctuelle;
    ModeEdition* destinataire = Destinataire();
    // True replays the move at the same point with no button, so a turned or renewed floating
    // object shows at once.
    if (destinataire && destinataire->Cliquer(point.X, point.Y, bouton, touches))
        Bouger(0, touches, x, y);
    if (!ponctuelle)
        fenetre_.ActualiserEnregistrer();
}

void AiguillageSouris::Bouger(int16_t bouton, int16_t touches, double x, double y)
{
    fenetre_.ArreterPrev();
    const PointSouris point = Cadrer(x, y);
    fenetre_.AfficherPosition(point, false);
    if (ModeEdition* destinataire = Destinataire())
        destinataire->Bouger(point.X, point.Y, bouton, touches);
}

void AiguillageSouris::Relacher(int16_t bouton, int16_t touches, double x, double y)
{
    const PointSouris point = Cadrer(x, y);
    if (ModeEdition* destinataire = Destinataire())
        destinataire->Relacher(point.X, point.Y, bouton, touches);
}

bool AiguillageSouris::ChangerMode(int16_t mode)
{
    // Rejected silently, with no message, for values outside SelectionMultiple through
    // TracerPiste.
    if (mode < ModesSouris::SelectionMultiple || mode > ModesSouris::TracerPiste)
        return false;
    if (Refuser(ActionEditionEnCours(), "ImModeSourisChangeMsg", "ImModeSourisChangeTitre"))
        return false;
    // The old mode quits while ModeSouris still names it; choosing the current mode again makes it
    // quit and re-enter.
    Mode(Souris.ModeSouris).Quitter();
    Souris.ModeSouris = mode;
    Mode(mode).Entrer();
    return true;
}

bool AiguillageSouris::CommencerActionPonctuelle(std::string_view action)
{
    if (!::CommencerActionPonctuelle(Souris, action))
        return false;
    // The new handler is entered only when the state helper accepted the action.
    if (ModeEdition* ponctuelle = ActionPonctuelle())
        ponctuelle->Entrer();
    return true;
}

void AiguillageSouris::CommencerTexteCuivre(std::shared_ptr<TexteCuivre> texte)
{
    if (Souris.ModeSouris == ModesSouris::Pointeur)
        Pointeur.Quitter();
    texteCu_.TexteCuFlottant = std::move(texte);
    CommencerActionPonctuelle(ActionsSouris::TexteCu);
}

bool AiguillageSouris::UndoPermis() const
{
    const ModeEdition* ponctuelle = ActionPonctuelle();
    // All three must agree: no drawing in progress, the mode's rule judged on the current
    // ActionEnCours, and the one-shot action's rule when it has a handler.
    return !app_.Vue.DessinEnCours && Mode(Souris.ModeSouris).UndoPermis() &&
           (!ponctuelle || ponctuelle->UndoPermis());
}

bool AiguillageSouris::ActionEditionEnCours() const
{
    // A print or an image being made reads the board between its yields.
    if (app_.Vue.DessinEnCours)
        return true;
    if (!Souris.ActionPonctuelle)
        return Mode(Souris.ModeSouris).EditionEnCours();
    // One not built yet still holds the board until its click.
    const ModeEdition* ponctuelle = ActionPonctuelle();
    // A pending action with no handler counts as an edit under way.
    return !ponctuelle || ponctuelle->EditionEnCours();
}

bool AiguillageSouris::ObjetEnConstruction() const
{
    // A pending one-shot action keeps the mode's own action aside.
    const std::string& action = Souris.ActionPonctuelle ? Souris.ActionSuspendue : Souris.ActionEnCours;
    switch (Souris.ModeSouris) {
    case ModesSouris::PlacerComposant: return action == ActionsSouris::CompoEtirable2;
    case ModesSouris::TracerPiste: return action == ActionsSouris::Piste2;
    default: return false;
    }
}

bool AiguillageSouris::AccepterChangementAction()
{
    return !Refuser(Souris.ActionPonctuelle, "ActionPonctuelleMsg", "ActionPonctuelleTitre");
}

bool AiguillageSouris::AccepterCommande()
{
    return !Refuser(ActionEditionEnCours(), "CommandeRefuseeMsg", "CommandeRefuseeTitre");
}

bool AiguillageSouris::AccepterTexteCuivre()
{
    // Only a drag in pointer mode blocks the text; the floating objects of other modes wait for
    // it.
    const bool glissement = Souris.ModeSouris == ModesSouris::Pointeur && Pointeur.EditionEnCours();
    return AccepterChangementAction() && !Refuser(glissement, "CommandeRefuseeMsg", "CommandeRefuseeTitre");
}

bool AiguillageSouris::Refuser(bool refuse, const char* cleMessage, const char* cleTitre)
{
    if (refuse)
        boite_.Afficher(app_.Langue.MessageLangue("Tobrik", cleMessage), app_.Langue.MessageLangue("Tobrik", cleTitre),
                        BoutonsMessage::OK);
    return refuse;
}
