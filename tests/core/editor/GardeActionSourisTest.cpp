/*
 * Checks the guards on the mouse state. AccepterChangementMode and AccepterChangementAction
 * refuse, with one message box, while an object is held or a one-shot action waits.
 * CommencerActionPonctuelle saves the running action in ActionSuspendue, and
 * TerminerActionPonctuelle brings it back. A DefinirActionSouris made meanwhile replaces what will
 * come back. AppliquerActionRepos and FinActionSelectionMultiple give each mode its idle action.
 */
#include "core/editor/EtatSouris.h"
#include "core/editor/GardeActionSouris.h"
#include "core/language/Langue.h"
#include "core/model/VueCircuit.h"
#include "support/BoiteMessageEnregistree.h"

#include <gtest/gtest.h>

namespace {

// Only the mode and the action are set; every other field keeps its default.
EtatSouris Souris(int16_t mode, std::string_view action)
{
    EtatSouris souris;
    souris.ModeSouris = mode;
    souris.ActionEnCours = action;
    return souris;
}

} // namespace

TEST(GardeActionSouris, ModeChangeRefusedWhileSomethingIsHeldOrPending)
{
    using namespace ActionsSouris;
    const Langue langue;
    const struct {
        EtatSouris souris;
        bool accepte;
    } cas[] = {
        {Souris(0, SelectionRectangle), true},
        {Souris(0, SelectionRectangle2), true},
        {Souris(0, Deplacer), false},
        {Souris(0, Coller), false},
        {Souris(1, Pointeur), true},
        {Souris(1, DeplacerComposant), false},
        {Souris(1, BougerNoeud), false},
        {Souris(2, CompoEtirable2), true},
        {Souris(3, Piste2), true},
    };
    for (const auto& c : cas) {
        // Each case gets a fresh box, so the message count belongs to that case alone.
        BoiteMessageEnregistree boite;
        EXPECT_EQ(AccepterChangementMode(c.souris, langue, boite), c.accepte) << c.souris.ActionEnCours;
        if (c.accepte) {
            EXPECT_TRUE(boite.appels.empty());
        } else {
            ASSERT_EQ(boite.appels.size(), 1u);
            EXPECT_EQ(boite.appels[0].texte, "ImModeSourisChangeMsg");
            EXPECT_EQ(boite.appels[0].titre, "ImModeSourisChangeTitre");
        }
    }
}

TEST(GardeActionSouris, PendingOneShotActionRefusesModeChangesAndActionCommands)
{
    const Langue langue;
    EtatSouris souris = Souris(3, ActionsSouris::Piste2);
    BoiteMessageEnregistree boite;
    // This accepted change shows no message, so the two messages counted below come from the
    // refusals alone.
    EXPECT_TRUE(AccepterChangementAction(souris, langue, boite));

    ASSERT_TRUE(CommencerActionPonctuelle(souris, ActionsSouris::TexteCu));
    EXPECT_TRUE(ActionPonctuelleEnAttente(souris));
    EXPECT_EQ(souris.ActionSuspendue, ActionsSouris::Piste2);
    EXPECT_FALSE(AccepterChangementMode(souris, langue, boite));
    EXPECT_FALSE(AccepterChangementAction(souris, langue, boite));
    // One message comes from the refused mode change and one from the refused action change; only
    // the second carries the one-shot wording.
    ASSERT_EQ(boite.appels.size(), 2u);
    EXPECT_EQ(boite.appels[1].texte, "ActionPonctuelleMsg");
    EXPECT_EQ(boite.appels[1].titre, "ActionPonctuelleTitre");

    // A second one-shot action would overwrite the saved one: refused.
    EXPECT_FALSE(CommencerActionPonctuelle(souris, ActionsSouris::Origine));
    // The refused start leaves both the running action and the saved one as they were.
    EXPECT_EQ(souris.ActionEnCours, ActionsSouris::TexteCu);
    EXPECT_EQ(souris.ActionSuspendue, ActionsSouris::Piste2);

    TerminerActionPonctuelle(souris);
    // Ending clears the flag and puts the saved Piste2 back as the running action.
    EXPECT_FALSE(souris.ActionPonctuelle);
    EXPECT_EQ(souris.ActionEnCours, ActionsSouris::Piste2);
}

TEST(GardeActionSouris, ModeActionSetWhilePendingIsTheOneResumed)
{
    EtatSouris souris = Souris(2, ActionsSouris::CompoNonEtirable);
    DefinirActionSouris(souris, ActionsSouris::CompoEtirable);
    EXPECT_EQ(souris.ActionEnCours, ActionsSouris::CompoEtirable);

    ASSERT_TRUE(CommencerActionPonctuelle(souris, ActionsSouris::TexteCu));
    // While TexteCu waits, this leaves the running action alone and changes only the action that
    // the end restores.
    DefinirActionSouris(souris, ActionsSouris::CompoNonEtirable);
    EXPECT_EQ(souris.ActionEnCours, ActionsSouris::TexteCu);
    TerminerActionPonctuelle(souris);
    EXPECT_EQ(souris.ActionEnCours, ActionsSouris::CompoNonEtirable);
}

TEST(GardeActionSouris, IdleActionsOfTheModes)
{
    using namespace ActionsSouris;
    const struct {
        int16_t mode;
        bool rectangle;
        std::string_view attendue;
    } cas[] = {
        {0, true, SelectionRectangle}, {0, false, SelectionUnParUn}, {1, true, Pointeur},
        {2, true, CompoEtirable2},  // mode 2 takes its action from the type: unchanged
        {3, false, Piste},
    };
    for (const auto& c : cas) {
        // Every case starts from CompoEtirable2, so a mode that keeps the action shows that value
        // unchanged.
        EtatSouris souris = Souris(c.mode, CompoEtirable2);
        AppliquerActionRepos(souris, c.rectangle);
        EXPECT_EQ(souris.ActionEnCours, c.attendue) << c.mode;
    }

    VueCircuit vue;
    vue.ImageFraiche = false;
    EtatSouris souris = Souris(0, Coller);
    // With false, the one-by-one selection is set and the view stays not fresh; with true, the
    // rectangle selection is set and the view is marked fresh.
    FinActionSelectionMultiple(souris, vue, false);
    EXPECT_EQ(souris.ActionEnCours, SelectionUnParUn);
    EXPECT_FALSE(vue.ImageFraiche);
    FinActionSelectionMultiple(souris, vue, true);
    EXPECT_EQ(souris.ActionEnCours, SelectionRectangle);
    EXPECT_TRUE(vue.ImageFraiche);
}
