#include "core/editor/souris/PlacementComposant.h"

#include "core/common/NombresSaisis.h"
#include "core/editor/BoutonsSouris.h"
#include "core/editor/EtatSouris.h"
#include "core/editor/FantomeSouris.h"
#include "core/editor/souris/ActionPonctuelle.h"
#include "core/editor/NumerotationAuto.h"
#include "core/editor/RotationSouris.h"
#include "core/editor/ValiderObjet.h"
#include "core/model/EtatApplication.h"

#include <algorithm>
#include <utility>

bool PlacementComposant::ChoisirType(std::shared_ptr<TypeCompo> type, EtatSouris& souris)
{
    if (type)
        TypeCompoChoisi = std::move(type);
    if (!TypeCompoChoisi)
        return false;
    DefinirActionSouris(souris, TypeCompoChoisi->Etirable ? ActionsSouris::CompoEtirable
                                                          : ActionsSouris::CompoNonEtirable);
    return TypeCompoChoisi->Etirable;
}

void PlacementComposant::Rafraichir(const PanneauComposant& panneau)
{
    Composant& c = *CompoFlottant;
    if (TypeCompoChoisi)
        c.typec = TypeCompoChoisi;
    c.angle = LireAngle(panneau.MC_Angle);
    c.Face = static_cast<int16_t>(panneau.MC_Face + 1);
    c.Ref = panneau.MC_Ref;
    c.Valeur = panneau.MC_Valeur;
    c.CoefPast = panneau.MC_CoefPast;
}

void PlacementComposant::Deplacer(int16_t px, int16_t py, const PanneauComposant& panneau,
                                  const EtatSouris& souris, EtatApplication& app, DessinEdition& dessin)
{
    const std::string& action = souris.ActionEnCours;
    if (action != ActionsSouris::CompoNonEtirable && action != ActionsSouris::CompoEtirable &&
        action != ActionsSouris::CompoEtirable2)
        return;
    EffacerFantome(*CompoFlottant, app.Vue, dessin);
    Rafraichir(panneau);
    Composant& c = *CompoFlottant;
    if (action == ActionsSouris::CompoNonEtirable) {
        c.X = px;
        c.Y = py;
    } else if (action == ActionsSouris::CompoEtirable) {
        c.X = c.X2 = px;
        c.Y = c.Y2 = py;
    } else if (ExtremiteInversee) {
        c.X = px;
        c.Y = py;
    } else {
        c.X2 = px;
        c.Y2 = py;
    }
    MontrerFantome(c, app.Vue, dessin);
}

bool PlacementComposant::Cliquer(int16_t px, int16_t py, int16_t bouton, int16_t touches,
                                 PanneauComposant& panneau, EtatSouris& souris, EtatApplication& app,
                                 DessinEdition& dessin)
{
    const bool gauche = bouton == BoutonsSouris::Gauche;
    // A floating component that no move has refreshed since it was made (at
    // start-up, or when the pointer mode was left) holds only its own empty
    // type and no place: it is not committed, nor its first end fixed, before
    // a move gives it a loaded type.
    if (gauche && std::ranges::find(app.Circuit.Liste_TypeCompo, CompoFlottant->typec) ==
                      app.Circuit.Liste_TypeCompo.end())
        return false;
    if (souris.ActionEnCours == ActionsSouris::CompoNonEtirable) {
        if (!gauche) {
            Tourner(touches, panneau);
            return true;
        }
        Valider(px, py, panneau, app, dessin);
    } else if (souris.ActionEnCours == ActionsSouris::CompoEtirable) {
        // The first end stays where the last move put both ends.
        if (gauche)
            souris.ActionEnCours = ActionsSouris::CompoEtirable2;
    } else if (souris.ActionEnCours == ActionsSouris::CompoEtirable2) {
        if (gauche)
            ValiderEtirable(px, py, panneau, souris, app, dessin);
        else
            Retourner(panneau, app.Vue, dessin);
    }
    return false;
}

void PlacementComposant::EffacerFlottant(VueCircuit& vue, DessinEdition& dessin) const
{
    RetirerFantome(*CompoFlottant, vue, dessin);
}

void PlacementComposant::Tourner(int16_t touches, PanneauComposant& panneau)
{
    const int16_t angle = PlierAngleComposant(LireAngle(panneau.MC_Angle) + PasRotation(touches));
    panneau.MC_Angle = std::to_string(angle);
}

void PlacementComposant::Retourner(const PanneauComposant& panneau, VueCircuit& vue, DessinEdition& dessin)
{
    EffacerFantome(*CompoFlottant, vue, dessin);
    ExtremiteInversee = !ExtremiteInversee;
    Rafraichir(panneau);
    Composant& c = *CompoFlottant;
    std::swap(c.X, c.X2);
    std::swap(c.Y, c.Y2);
    MontrerFantome(c, vue, dessin);
}

void PlacementComposant::NouveauFlottant(int16_t px, int16_t py, const PanneauComposant& panneau)
{
    CompoFlottant = std::make_shared<Composant>();
    Rafraichir(panneau);
    CompoFlottant->X = px;
    CompoFlottant->Y = py;
}

void PlacementComposant::Valider(int16_t px, int16_t py, PanneauComposant& panneau, EtatApplication& app,
                                 DessinEdition& dessin)
{
    // Committed, and left floating on top so that the next move's erase finds
    // it: the picture then holds a floating drawing even after a full redraw.
    dessin.Dessiner(*CompoFlottant, SurfaceDessin::ModeCopie);
    MontrerFantome(*CompoFlottant, app.Vue, dessin);
    ValiderComposant(app, CompoFlottant);
    // The new one keeps the reference read now until the next move.
    NouveauFlottant(px, py, panneau);
    IncrementerRefAuto(panneau, app);
}

void PlacementComposant::ValiderEtirable(int16_t px, int16_t py, PanneauComposant& panneau, EtatSouris& souris,
                                         EtatApplication& app, DessinEdition& dessin)
{
    // The copy pen covers the rubber band of the same shape.
    dessin.Dessiner(*CompoFlottant, SurfaceDessin::ModeCopie);
    ValiderComposant(app, CompoFlottant);
    NouveauFlottant(px, py, panneau);
    CompoFlottant->X2 = px;
    CompoFlottant->Y2 = py;
    souris.ActionEnCours = ActionsSouris::CompoEtirable;
    MontrerFantome(*CompoFlottant, app.Vue, dessin);
    IncrementerRefAuto(panneau, app);
}

void PlacementComposant::IncrementerRefAuto(PanneauComposant& panneau, const EtatApplication& app)
{
    if (app.Reglages.M_EditionNumAuto)
        panneau.MC_Ref = RefSuivante(panneau.MC_Ref);
}
