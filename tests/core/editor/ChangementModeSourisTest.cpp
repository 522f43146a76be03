/*
 * Tests that ChangerModeSouris clears what the old mouse mode left on screen and in progress, and
 * that it refuses a change while an action is under way. The fixture holds one application state,
 * mouse state, placement, track tracer, recording drawing surface and recording message box.
 * Changer passes all of them in one call, so each test sees their combined effect. Each test
 * drives placement or tracing the way a user would, then checks the recorded draws, the action
 * left in the mouse state and the saved tracks.
 */
#include "DessinEnregistre.h"

#include "core/editor/BoutonsSouris.h"
#include "core/editor/ChangementModeSouris.h"
#include "core/editor/EtatSouris.h"
#include "core/editor/GardeActionSouris.h"
#include "core/editor/PlacementComposant.h"
#include "core/editor/TracePiste.h"
#include "core/model/EtatApplication.h"
#include "core/render/SurfaceDessin.h"
#include "support/BoiteMessageEnregistree.h"

#include <gtest/gtest.h>

namespace {

class ChangementMode : public ::testing::Test {
protected:
    EtatApplication app;
    EtatSouris souris;
    PlacementComposant placement;
    TracePiste trace;
    DessinEnregistre dessin;
    BoiteMessageEnregistree boite;

    // styleRectangle defaults to true. With SelectionMultiple it picks SelectionRectangle when
    // true and SelectionUnParUn when false, as the later tests show.
    bool Changer(int16_t mode, bool styleRectangle = true)
    {
        return ChangerModeSouris(mode, styleRectangle, souris, placement, trace, app, dessin, boite);
    }
};

} // namespace

TEST_F(ChangementMode, LeavingPlacementErasesTheFloatingComponent)
{
    ASSERT_TRUE(Changer(ModesSouris::PlacerComposant));
    auto type = std::make_shared<TypeCompo>();
    placement.ChoisirType(type, souris);
    const PanneauComposant panneau;
    placement.Deplacer(40, 40, panneau, souris, app, dessin);
    ASSERT_TRUE(Changer(ModesSouris::TracerPiste));
    // The mode change adds a second recorded draw to the one Deplacer made, at the same x = 40
    // where the component floated.
    ASSERT_EQ(dessin.traces.size(), 2u);
    EXPECT_EQ(dessin.Compo(1).X, 40);
    EXPECT_TRUE(app.Vue.ImageFraiche);
    EXPECT_EQ(souris.ActionEnCours, ActionsSouris::Piste);
}

TEST_F(ChangementMode, LeavingTrackModeMidTrackStartsTheNextTrackFromNothing)
{
    ASSERT_TRUE(Changer(ModesSouris::TracerPiste));
    const PanneauPiste panneau;
    // A left click starts a track at (0, 0), and the move to x = 30 draws its ghost segment, which
    // the mode change must remove.
    trace.Cliquer(0, 0, BoutonsSouris::Gauche, panneau, souris, app, dessin);
    trace.Deplacer(30, 0, panneau, souris, app, dessin);
    ASSERT_TRUE(Changer(ModesSouris::SelectionMultiple, false));
    EXPECT_EQ(souris.ActionEnCours, ActionsSouris::SelectionUnParUn);
    EXPECT_EQ(dessin.traces.back().mode, SurfaceDessin::ModeNonXor);  // ghost erased
    EXPECT_TRUE(app.Vue.ImageFraiche);

    ASSERT_TRUE(Changer(ModesSouris::TracerPiste));
    // Two right clicks at x = 100 save a two-node track. If the track begun at (0, 0) had survived
    // the mode change, its first node would be 0, not 100.
    trace.Cliquer(100, 0, BoutonsSouris::Droit, panneau, souris, app, dessin);
    trace.Cliquer(100, 0, BoutonsSouris::Droit, panneau, souris, app, dessin);
    ASSERT_EQ(app.Circuit.Liste_Piste.size(), 1u);
    EXPECT_EQ(app.Circuit.Liste_Piste[0]->Liste_Noeud.size(), 2u);
    EXPECT_EQ(app.Circuit.Liste_Piste[0]->Liste_Noeud[0].X, 100);
}

TEST_F(ChangementMode, RefusedChangeKeepsEverything)
{
    ASSERT_TRUE(Changer(ModesSouris::Pointeur));
    EXPECT_EQ(souris.ActionEnCours, ActionsSouris::Pointeur);
    // A component drag under way must block the change: the mode, the action and the picture flag
    // stay as they were, and exactly one message is shown.
    souris.ActionEnCours = ActionsSouris::DeplacerComposant;
    app.Vue.ImageFraiche = false;
    EXPECT_FALSE(Changer(ModesSouris::PlacerComposant));
    EXPECT_EQ(souris.ModeSouris, ModesSouris::Pointeur);
    EXPECT_EQ(souris.ActionEnCours, ActionsSouris::DeplacerComposant);
    EXPECT_FALSE(app.Vue.ImageFraiche);
    ASSERT_EQ(boite.appels.size(), 1u);

    // Leaving the pointer at rest: the picture counts as clean.
    souris.ActionEnCours = ActionsSouris::Pointeur;
    ASSERT_TRUE(Changer(ModesSouris::SelectionMultiple));
    EXPECT_TRUE(app.Vue.ImageFraiche);
    EXPECT_EQ(souris.ActionEnCours, ActionsSouris::SelectionRectangle);

    // A pending one-shot action holds the mode too.
    ASSERT_TRUE(CommencerActionPonctuelle(souris, ActionsSouris::Origine));
    EXPECT_FALSE(Changer(ModesSouris::TracerPiste));
    EXPECT_EQ(souris.ModeSouris, ModesSouris::SelectionMultiple);
}
