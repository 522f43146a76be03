/*
 * Drives track drawing through TracePiste as the mouse would. A first click starts a floating
 * track and later left clicks fix nodes. A right or middle click ends the track and commits it to
 * the board with an undo entry. Moves redraw the rubber band on a recording surface and take the
 * width from the panel. The fixture keeps one mouse state in track mode, which each call reads and
 * updates.
 */
#include "DessinEnregistre.h"

#include "core/editor/BasculeUndo.h"
#include "core/editor/BoutonsSouris.h"
#include "core/editor/EtatSouris.h"
#include "core/editor/souris/TracePiste.h"
#include "core/model/EtatApplication.h"
#include "core/render/SurfaceDessin.h"
#include "support/BoiteMessageEnregistree.h"

#include <gtest/gtest.h>

namespace {

class Trace : public ::testing::Test {
protected:
    EtatApplication app;
    EtatSouris souris;
    TracePiste trace;
    PanneauPiste panneau;
    DessinEnregistre dessin;

    // TracePiste is driven from track mode with the Piste action, the state it returns to after
    // each commit.
    void SetUp() override
    {
        souris.ModeSouris = ModesSouris::TracerPiste;
        souris.ActionEnCours = ActionsSouris::Piste;
    }

    void Bouger(int16_t x, int16_t y) { trace.Deplacer(x, y, panneau, souris, app, dessin); }
    void Clic(int16_t x, int16_t y, int16_t bouton = BoutonsSouris::Gauche)
    {
        trace.Cliquer(x, y, bouton, panneau, souris, app, dessin);
    }
    std::vector<std::pair<int16_t, int16_t>> Noeuds(const Piste& piste) const
    {
        std::vector<std::pair<int16_t, int16_t>> noeuds;
        for (const Noeud& n : piste.Liste_Noeud)
            noeuds.emplace_back(n.X, n.Y);
        return noeuds;
    }
    using Points = std::vector<std::pair<int16_t, int16_t>>;
};

} // namespace

TEST_F(Trace, NodeByNodeThenCommittedWithUndoAndRedo)
{
    panneau.MP_Face = 1;
    panneau.MP_Largeur = "25";
    Clic(0, 0);
    EXPECT_EQ(souris.ActionEnCours, ActionsSouris::Piste2);
    EXPECT_TRUE(dessin.traces.empty());  // nothing shows before the mouse moves
    Bouger(100, 0);
    Clic(100, 0);
    Bouger(100, 50);
    BoiteMessageEnregistree boite;
    // Clears what the moves drew, so only the commit's drawing is counted.
    dessin.traces.clear();
    // The right click adds its own point as the last node.
    Clic(100, 50, BoutonsSouris::Droit);

    ASSERT_EQ(dessin.traces.size(), 1u);
    EXPECT_EQ(dessin.Mode(0), SurfaceDessin::ModeCopie);
    EXPECT_TRUE(app.Vue.ImageFraiche);  // the copy covered the rubber band
    ASSERT_EQ(app.Circuit.Liste_Piste.size(), 1u);
    const auto piste = app.Circuit.Liste_Piste[0];
    EXPECT_EQ(Noeuds(*piste), (Points{{0, 0}, {100, 0}, {100, 50}}));
    EXPECT_EQ(piste->Largeur, 25);
    // The panel's face 1 is stored on the track as face 2.
    EXPECT_EQ(piste->Face, 2);
    EXPECT_FALSE(piste->Selected);
    EXPECT_TRUE(app.DocumentModifie);
    // The committed track is recorded as new, so the first toggle below removes it and the second
    // puts the same object back.
    EXPECT_EQ(app.Circuit.Liste_PisteNouveau, Liste<Piste>{piste});
    EXPECT_EQ(souris.ActionEnCours, ActionsSouris::Piste);
    // The floating track is emptied, ready for the next one.
    EXPECT_TRUE(trace.PisteFlottante->Liste_Noeud.empty());

    ASSERT_TRUE(BasculerUndo(app, true, boite));
    EXPECT_TRUE(app.Circuit.Liste_Piste.empty());
    ASSERT_TRUE(BasculerUndo(app, true, boite));
    EXPECT_EQ(app.Circuit.Liste_Piste, Liste<Piste>{piste});
}

TEST_F(Trace, ClicksWithoutMovesKeepEveryNode)
{
    const struct {
        std::vector<int16_t> boutons;  // clicks at (0, 0), then a move to (10, 0) and the last click
        bool bougerAvantDernier;
        Points attendus;
    } cas[] = {
        {{BoutonsSouris::Droit, BoutonsSouris::Droit}, true, {{0, 0}, {10, 0}}},
        {{BoutonsSouris::Gauche, BoutonsSouris::Gauche, BoutonsSouris::Droit}, true, {{0, 0}, {0, 0}, {10, 0}}},
        {{BoutonsSouris::Gauche, BoutonsSouris::Droit}, false, {{0, 0}, {0, 0}}},
        {{BoutonsSouris::Milieu, BoutonsSouris::Milieu}, false, {{0, 0}, {0, 0}}},
    };
    // A node is added at every click, even at the same place as the last. The cases also show that
    // a right click can start a track and a middle click can end one.
    for (const auto& c : cas) {
        // Each case clears the board, so the single track found is its own.
        app.Circuit.Liste_Piste.clear();
        for (std::size_t i = 0; i < c.boutons.size(); ++i) {
            const bool dernier = i + 1 == c.boutons.size();
            if (dernier && c.bougerAvantDernier)
                Bouger(10, 0);
            Clic(dernier && c.bougerAvantDernier ? 10 : 0, 0, c.boutons[i]);
        }
        ASSERT_EQ(app.Circuit.Liste_Piste.size(), 1u);
        EXPECT_EQ(Noeuds(*app.Circuit.Liste_Piste[0]), c.attendus);
    }
}

TEST_F(Trace, TypedWidthsAndAWidthChangedWhileDrawing)
{
    const struct {
        const char* tape;
        int16_t largeur;
    } cas[] = {{"1500", 499}, {"5", 9}, {"0", 9}, {"-50", 50}, {"abc", 9}, {"1000", 1000}, {"1001", 9}, {"12.5", 12}};
    for (const auto& c : cas) {
        panneau.MP_Largeur = c.tape;
        Clic(0, 0);
        Clic(0, 0, BoutonsSouris::Droit);
        EXPECT_EQ(app.Circuit.Liste_Piste.back()->Largeur, c.largeur) << c.tape;
    }

    panneau.MP_Largeur = "20";
    Clic(0, 0);
    Bouger(50, 0);
    Clic(50, 0);
    // Changed after a node was fixed; the next move applies it.
    panneau.MP_Largeur = "40";
    Bouger(50, 50);  // the whole track, fixed segments too
    EXPECT_EQ(trace.PisteFlottante->Largeur, 40);
}

TEST_F(Trace, LeavingTheModeDropsTheUnfinishedTrack)
{
    Clic(0, 0);
    Bouger(70, 0);
    dessin.traces.clear();
    // Abandoning erases the rubber band where it was drawn, including the point the mouse had
    // reached.
    trace.AbandonnerPiste(app.Vue, dessin);
    ASSERT_EQ(dessin.traces.size(), 1u);  // its rubber band erased where it was
    EXPECT_EQ(dessin.Mode(0), SurfaceDessin::ModeNonXor);
    EXPECT_EQ(Noeuds(dessin.Pist(0)), (Points{{0, 0}, {70, 0}}));
    EXPECT_TRUE(app.Vue.ImageFraiche);

    souris.ActionEnCours = ActionsSouris::Piste;  // back in mode 3
    // A new track starts from this click; nothing of the dropped one remains.
    Clic(200, 200);
    Clic(200, 200, BoutonsSouris::Droit);
    ASSERT_EQ(app.Circuit.Liste_Piste.size(), 1u);
    EXPECT_EQ(Noeuds(*app.Circuit.Liste_Piste[0]), (Points{{200, 200}, {200, 200}}));

    dessin.traces.clear();
    trace.AbandonnerPiste(app.Vue, dessin);  // nothing in progress
    EXPECT_TRUE(dessin.traces.empty());
}
