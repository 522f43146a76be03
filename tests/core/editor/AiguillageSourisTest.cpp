#include "PlateauSelection.h"
#include "core/render/ImageEnregistree.h"

#include "core/editor/BoutonsSouris.h"
#include "core/editor/souris/ActionPonctuelle.h"
#include "core/editor/souris/SelectionMultiple.h"
#include "core/render/RenduTypon.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One pixel per mil, no scrolling, a grid of 50 from the origin (400, 400),
// started in mode 0. A plain type and a stretchable one are loaded.
struct Souris : PlateauSouris {
    Souris() : PlateauSouris(50, 400, 10000) {}

    // The mode entered at rest, then the action as a test sets it.
    void Etat(int16_t mode, std::string_view action)
    {
        EXPECT_TRUE(s.ChangerMode(mode));
        souris.ActionEnCours = action;
    }
};

} // namespace

// For every mode, the actions at rest and under way: whether the undo toggle
// runs, whether the commands and the mode buttons are refused (each refusal
// with its message, nothing changed), whether an object is half built. A
// pending one-shot action refuses both in every mode and leaves undo to the
// mode's own rule.
TEST(AiguillageSouris, EveryModeAndActionAllowsUndoAndCommandsByItsRule)
{
    namespace A = ActionsSouris;
    const struct {
        int16_t mode;
        std::string_view action;
        bool ponctuelle;
        bool undo;
        bool refusee;
        bool construction = false;
    } cas[] = {
        {0, A::SelectionUnParUn, false, true, false},     {0, A::SelectionRectangle, false, true, false},
        {0, A::SelectionRectangle2, false, false, false}, {0, A::Deplacer, false, false, true},
        {0, A::Coller, false, false, true},               {0, A::Origine, true, false, true},
        {1, A::Pointeur, false, true, false},             {1, A::DeplacerPiste, false, false, true},
        {1, A::BougerNoeud, false, false, true},          {1, A::BougerPastille2, false, false, true},
        {1, A::Origine, true, false, true},               {2, A::CompoNonEtirable, false, true, false},
        {2, A::CompoEtirable, false, true, false},        {2, A::CompoEtirable2, false, false, false, true},
        {2, A::Origine, true, true, true},                {2, A::TexteCu, true, true, true},
        {3, A::Piste, false, true, false},                {3, A::Piste2, false, false, false, true},
        {3, A::Origine, true, true, true},
    };
    for (const auto& c : cas) {
        const std::string nom = std::to_string(c.mode) + " " + std::string(c.action);
        Souris p;
        if (c.ponctuelle) {
            ASSERT_TRUE(p.s.ChangerMode(c.mode)) << nom;
            ASSERT_TRUE(p.s.CommencerActionPonctuelle(c.action)) << nom;
        } else {
            p.Etat(c.mode, c.action);
        }
        EXPECT_EQ(p.s.UndoPermis(), c.undo) << nom;
        EXPECT_EQ(p.s.ActionEditionEnCours(), c.refusee) << nom;
        EXPECT_EQ(p.s.ObjetEnConstruction(), c.construction) << nom;

        EXPECT_EQ(p.s.AccepterCommande(), !c.refusee) << nom;
        EXPECT_EQ(p.Messages("CommandeRefuseeMsg"), c.refusee ? 1 : 0) << nom;
        const int16_t autre = c.mode == 3 ? 0 : 3;
        EXPECT_EQ(p.s.ChangerMode(autre), !c.refusee) << nom;
        EXPECT_EQ(p.Messages("ImModeSourisChangeMsg"), c.refusee ? 1 : 0) << nom;
        if (c.refusee) {
            EXPECT_EQ(p.souris.ModeSouris, c.mode) << nom;
            EXPECT_EQ(p.souris.ActionEnCours, c.action) << nom;
        }
        // Only a pending one-shot action refuses the commands that set the
        // action (selection style, grid origin, copper text).
        EXPECT_EQ(p.s.AccepterChangementAction(), !c.ponctuelle) << nom;
        EXPECT_EQ(p.Messages("ActionPonctuelleMsg"), c.ponctuelle ? 1 : 0) << nom;
    }
}

// Entering each mode sets its idle action; leaving it takes its floating
// object off the picture, so that the picture is left as it was.
TEST(AiguillageSouris, EveryModeEntersAtItsIdleActionAndLeavesNoGhost)
{
    namespace A = ActionsSouris;
    Souris p;
    EXPECT_EQ(p.souris.ModeSouris, ModesSouris::SelectionMultiple);
    EXPECT_EQ(p.souris.ActionEnCours, A::SelectionUnParUn);
    p.s.Selection.StyleRectangle = true;
    ASSERT_TRUE(p.s.ChangerMode(ModesSouris::SelectionMultiple));
    EXPECT_EQ(p.souris.ActionEnCours, A::SelectionRectangle);

    // Mode 2 starts again from the chosen type's first end.
    p.s.Placer.Placement.ChoisirType(p.etirable, p.souris);
    p.Etat(ModesSouris::PlacerComposant, A::CompoEtirable2);
    ASSERT_TRUE(p.s.ChangerMode(ModesSouris::PlacerComposant));
    EXPECT_EQ(p.souris.ActionEnCours, A::CompoEtirable);
    p.s.Placer.Placement.ChoisirType(p.type, p.souris);
    p.s.Bouger(0, 0, 130, 140);
    EXPECT_TRUE(p.dessin.Montre("compo(150,150)"));
    EXPECT_FALSE(p.app.Vue.ImageFraiche);
    ASSERT_TRUE(p.s.ChangerMode(ModesSouris::TracerPiste));
    EXPECT_TRUE(p.dessin.fantomes.empty());
    EXPECT_TRUE(p.app.Vue.ImageFraiche);
    EXPECT_EQ(p.souris.ActionEnCours, A::Piste);

    // A track in progress is dropped with its rubber band.
    p.s.Cliquer(BoutonsSouris::Gauche, 0, 100, 100);
    p.s.Bouger(0, 0, 200, 100);
    EXPECT_FALSE(p.dessin.fantomes.empty());
    ASSERT_TRUE(p.s.ChangerMode(ModesSouris::Pointeur));
    EXPECT_TRUE(p.dessin.fantomes.empty());
    EXPECT_TRUE(p.s.Trace.Trace.PisteFlottante->Liste_Noeud.empty());
    EXPECT_EQ(p.souris.ActionEnCours, A::Pointeur);

    // Leaving the pointer: a clean picture and new floating objects for
    // placing and tracing.
    const Composant* compo = p.s.Placer.Placement.CompoFlottant.get();
    const Piste* piste = p.s.Trace.Trace.PisteFlottante.get();
    p.app.Vue.ImageFraiche = false;
    ASSERT_TRUE(p.s.ChangerMode(ModesSouris::SelectionMultiple));
    EXPECT_TRUE(p.app.Vue.ImageFraiche);
    EXPECT_NE(p.s.Placer.Placement.CompoFlottant.get(), compo);
    EXPECT_NE(p.s.Trace.Trace.PisteFlottante.get(), piste);
    EXPECT_TRUE(p.app.Circuit.Liste_Piste.empty());
    EXPECT_TRUE(p.boite.appels.empty());
    EXPECT_FALSE(p.s.ChangerMode(4));
    EXPECT_EQ(p.souris.ModeSouris, ModesSouris::SelectionMultiple);
}

// A right-button turn while placing runs the board's whole move handling at
// the click's point: the label takes the move format again, the previews are
// hidden, and the ghost shows the new angle at once.
TEST(AiguillageSouris, ARightClickTurnWhilePlacingRunsTheMoveHandling)
{
    Souris p;
    p.Etat(ModesSouris::PlacerComposant, ActionsSouris::CompoNonEtirable);
    p.s.Placer.Placement.ChoisirType(p.type, p.souris);
    p.s.Bouger(0, 0, 630, 420);
    const int arretees = p.dessin.prevArretees;
    p.s.Cliquer(BoutonsSouris::Droit, 0, 630, 420);

    ASSERT_EQ(p.dessin.positions.size(), 3u);
    EXPECT_TRUE(p.dessin.positions[1].clic);
    EXPECT_FALSE(p.dessin.positions[2].clic);
    EXPECT_EQ(p.dessin.positions[2].X, 650);
    EXPECT_EQ(p.dessin.positions[2].Y, 400);
    EXPECT_EQ(p.dessin.prevArretees, arretees + 1);
    EXPECT_EQ(p.dessin.panneauComposant.MC_Angle, "90");
    EXPECT_EQ(p.s.Placer.Placement.CompoFlottant->angle, 90);
    EXPECT_TRUE(p.dessin.Montre("compo(650,400)"));
    EXPECT_TRUE(p.app.Circuit.Liste_Composant.empty());

    // A left click commits without a move: the label keeps the click format.
    p.s.Cliquer(BoutonsSouris::Gauche, 0, 630, 420);
    EXPECT_TRUE(p.dessin.positions.back().clic);
    ASSERT_EQ(p.app.Circuit.Liste_Composant.size(), 1u);
    EXPECT_EQ(p.app.Circuit.Liste_Composant[0]->angle, 90);
}

// A left click in mode 2 before any move over the board finds a floating
// component that nothing has given a type or a place yet: nothing is placed
// and no first end fixed. The first move then gives it the chosen type, and
// the next click places it there.
TEST(AiguillageSouris, NoComponentIsPlacedWithoutTheMoveThatGivesItItsType)
{
    namespace A = ActionsSouris;
    const struct {
        const char* chemin;
        bool depuisPointeur;  // a plain one placed, then the pointer mode
        bool etirable;
        bool choixDansLeMode;  // the type chosen once mode 2 is entered
    } cas[] = {
        {"entered at start-up", false, false, false},
        {"stretchable, entered at start-up", false, true, false},
        {"entered from the pointer", true, false, false},
        {"type chosen in the mode", false, false, true},
        {"stretchable chosen in the mode, from the pointer", true, true, true},
    };
    for (const auto& c : cas) {
        Souris p;
        const auto choisi = c.etirable ? p.etirable : p.type;
        if (c.depuisPointeur) {
            // A component placed earlier left a floating one with a type.
            p.s.Placer.Placement.ChoisirType(p.type, p.souris);
            ASSERT_TRUE(p.s.ChangerMode(ModesSouris::PlacerComposant));
            p.Bouge(100, 100);
            p.Clic(100, 100);
            ASSERT_EQ(p.app.Circuit.Liste_Composant.size(), 1u) << c.chemin;
            p.app.Circuit.Liste_Composant.clear();
            p.app.Circuit.Liste_CompoNouveau.clear();
            p.app.DocumentModifie = false;
            p.dessin.copies.clear();
            ASSERT_TRUE(p.s.ChangerMode(ModesSouris::Pointeur));
        } else if (!c.choixDansLeMode) {
            p.s.Placer.Placement.ChoisirType(choisi, p.souris);
        }
        ASSERT_TRUE(p.s.ChangerMode(ModesSouris::PlacerComposant)) << c.chemin;
        if (c.choixDansLeMode)
            p.s.Placer.Placement.ChoisirType(choisi, p.souris);
        const std::string_view attente = c.etirable ? A::CompoEtirable : A::CompoNonEtirable;
        EXPECT_EQ(p.souris.ActionEnCours, attente) << c.chemin;

        p.Clic(630, 420);
        p.Clic(630, 420);
        EXPECT_TRUE(p.app.Circuit.Liste_Composant.empty()) << c.chemin;
        EXPECT_TRUE(p.app.Circuit.Liste_CompoNouveau.empty()) << c.chemin;
        EXPECT_FALSE(p.app.DocumentModifie) << c.chemin;
        EXPECT_EQ(p.souris.ActionEnCours, attente) << c.chemin;
        EXPECT_TRUE(p.dessin.copies.empty()) << c.chemin;

        p.Bouge(630, 420);
        p.Clic(630, 420);
        if (c.etirable) {
            EXPECT_EQ(p.souris.ActionEnCours, A::CompoEtirable2) << c.chemin;
            p.Bouge(830, 420);
            p.Clic(830, 420);
        }
        ASSERT_EQ(p.app.Circuit.Liste_Composant.size(), 1u) << c.chemin;
        const Composant& place = *p.app.Circuit.Liste_Composant[0];
        EXPECT_EQ(place.typec, choisi) << c.chemin;
        EXPECT_EQ(place.X, 650) << c.chemin;
        EXPECT_EQ(place.Y, 400) << c.chemin;
        EXPECT_TRUE(p.app.DocumentModifie) << c.chemin;
    }
}

// "ORIGINE" takes the next click, whatever the button and the mode, on the
// grid of the old origin; until then moves draw nothing, releases show
// nothing, and the interrupted action waits.
TEST(AiguillageSouris, TheOriginTakesTheNextClickAndResumesTheAction)
{
    Souris p;
    p.Etat(ModesSouris::TracerPiste, ActionsSouris::Piste);
    p.s.Cliquer(BoutonsSouris::Gauche, 0, 0, 0);
    ASSERT_EQ(p.souris.ActionEnCours, ActionsSouris::Piste2);
    ASSERT_TRUE(p.s.CommencerActionPonctuelle(ActionsSouris::Origine));
    EXPECT_FALSE(p.s.CommencerActionPonctuelle(ActionsSouris::TexteCu));
    EXPECT_EQ(p.souris.ActionSuspendue, ActionsSouris::Piste2);
    EXPECT_TRUE(p.s.ObjetEnConstruction()) << "the track waits for the origin";

    p.s.Bouger(0, 0, 300, 300);
    p.s.Relacher(BoutonsSouris::Gauche, 0, 300, 300);
    EXPECT_TRUE(p.dessin.fantomes.empty());
    EXPECT_EQ(p.dessin.positions.size(), 2u);

    p.s.Cliquer(BoutonsSouris::Droit, 0, 530, 170);
    EXPECT_EQ(p.app.Vue.OrigineX, 550);
    EXPECT_EQ(p.app.Vue.OrigineY, 150);
    EXPECT_EQ(p.dessin.redessins, 1);
    EXPECT_FALSE(p.souris.ActionPonctuelle);
    EXPECT_EQ(p.souris.ActionEnCours, ActionsSouris::Piste2);
    EXPECT_EQ(p.s.Trace.Trace.PisteFlottante->Liste_Noeud.size(), 2u) << "the track waited";
    EXPECT_FALSE(p.app.DocumentModifie);
}

TEST(AiguillageSouris, AModeActionSetWhileOneShotIsPendingIsTheOneResumed)
{
    EtatSouris souris;
    souris.ModeSouris = ModesSouris::PlacerComposant;
    DefinirActionSouris(souris, ActionsSouris::CompoEtirable);
    EXPECT_EQ(souris.ActionEnCours, ActionsSouris::CompoEtirable);

    ASSERT_TRUE(CommencerActionPonctuelle(souris, ActionsSouris::TexteCu));
    DefinirActionSouris(souris, ActionsSouris::CompoNonEtirable);
    EXPECT_EQ(souris.ActionEnCours, ActionsSouris::TexteCu);
    TerminerActionPonctuelle(souris);
    EXPECT_EQ(souris.ActionEnCours, ActionsSouris::CompoNonEtirable);
}

TEST(AiguillageSouris, MultipleSelectionEndsAnActionAtTheIdleActionOfItsStyle)
{
    VueCircuit vue;
    vue.ImageFraiche = false;
    EtatSouris souris;
    souris.ActionEnCours = ActionsSouris::Coller;
    FinActionSelectionMultiple(souris, vue, false);
    EXPECT_EQ(souris.ActionEnCours, ActionsSouris::SelectionUnParUn);
    EXPECT_FALSE(vue.ImageFraiche);
    FinActionSelectionMultiple(souris, vue, true);
    EXPECT_EQ(souris.ActionEnCours, ActionsSouris::SelectionRectangle);
    EXPECT_TRUE(vue.ImageFraiche);
}

// A print or an image hands control to the event loop while it reads the
// board: whatever the user asks meanwhile waits, and nothing waits afterwards.
TEST(AiguillageSouris, EditingWaitsWhileAPrintOrAnImageIsBeingMade)
{
    Souris p;
    const TextesInfosCircuit infos{};
    CircuitRendu rendu{p.app.Circuit, p.app.Vue, p.app.Couleurs, p.app.Reglages, infos};
    OptionsTypon options;
    options.ModeGravure = OptionsTypon::GravurePlanMasse;  // flips the picture, so yields
    ImageEnregistree image(1, 1);
    int cessions = 0;
    DessinerTyponImage(
        image,
        [&] {
            ++cessions;
            EXPECT_TRUE(p.s.ActionEditionEnCours());
            EXPECT_FALSE(p.s.UndoPermis());
            EXPECT_FALSE(p.s.AccepterCommande());
            EXPECT_FALSE(p.s.ChangerMode(ModesSouris::TracerPiste));
        },
        rendu, options);
    ASSERT_GT(cessions, 0);
    EXPECT_EQ(p.Messages("CommandeRefuseeMsg"), cessions);
    EXPECT_EQ(p.Messages("ImModeSourisChangeMsg"), cessions);
    EXPECT_EQ(p.souris.ModeSouris, ModesSouris::SelectionMultiple);

    EXPECT_FALSE(p.app.Vue.DessinEnCours);
    EXPECT_TRUE(p.s.UndoPermis());
    EXPECT_TRUE(p.s.AccepterCommande());
}
