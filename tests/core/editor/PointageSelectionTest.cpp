/*
 * Checks how PointerObjet picks the object under the pointer and how a one-by-one selection click
 * uses that pick. Each test fills a PlateauSelection and asserts on the piste, compo or texte
 * pointer of the returned ObjetPointe, or on the recording picture. A track within the view's
 * tolerance comes first, and the later-added track wins a tie. Otherwise a visible component or
 * text is taken, and objects on hidden layers are passed over.
 */
#include "PlateauSelection.h"

#include "core/editor/BoutonsSouris.h"
#include "core/editor/PointageSelection.h"
#include "core/editor/souris/SelectionMultiple.h"

#include <gtest/gtest.h>

namespace {

// Gauche stands for the left button; the tolerance comes from the view, so a test can lower it
// first.
ObjetPointe Pointer(const PlateauSelection& p, int16_t x, int16_t y, bool gauche = true)
{
    return PointerObjet(p.app.Circuit, p.app.Reglages, p.app.Vue.ToleranceSelection, x, y, gauche);
}

} // namespace

TEST(PointageSelection, TrackWithinToleranceThenLastOfEqualDistancesWins)
{
    PlateauSelection p;
    p.Compo(1000, 1000);
    auto dessous = p.Piste_({{0, 0}, {1000, 0}});
    auto dessus = p.Piste_({{0, 100}, {1000, 100}});
    auto loin = p.Piste_({{0, 400}, {1000, 400}});

    // The cases rely on a default tolerance of 50 mil, as the "exactly the tolerance away" case
    // shows: (500, 350) is 50 from the y=400 track. (500, 250) is 150 from both neighbours, so no
    // track is taken there.
    EXPECT_EQ(Pointer(p, 500, 50).piste, dessus) << "both 50 mil away: the track examined last";
    EXPECT_EQ(Pointer(p, 500, 20).piste, dessous);
    EXPECT_EQ(Pointer(p, 500, 350).piste, loin) << "exactly the tolerance away";
    EXPECT_EQ(Pointer(p, 1050, 0).piste, dessous) << "the extent is widened by the tolerance";
    EXPECT_FALSE(Pointer(p, 1060, 0).piste) << "beyond the widened extent, on the line's prolongation";
    EXPECT_TRUE(Pointer(p, 500, 250).compo) << "no track near: the component, however far";
    EXPECT_TRUE(Pointer(p, 500, 0, false).compo) << "any other button never picks a track";
}

TEST(PointageSelection, ToleranceZeroNeedsThePointOnTheSegmentsLine)
{
    PlateauSelection p;
    p.app.Vue.ToleranceSelection = 0;
    auto texte = p.Texte(3000, 3000);
    auto diagonale = p.Piste_({{0, 0}, {300, 300}});
    p.Piste_({{500, 500}, {500, 500}});  // no length: never picked

    EXPECT_EQ(Pointer(p, 100, 100).piste, diagonale);
    EXPECT_EQ(Pointer(p, 300, 300).piste, diagonale);
    EXPECT_EQ(Pointer(p, 101, 100).texte, texte);
    EXPECT_EQ(Pointer(p, 500, 500).texte, texte);
}

TEST(PointageSelection, NearestComponentOrTextByTheTieRules)
{
    PlateauSelection p;
    auto cache = p.Compo(0, 0);
    cache->Face = 3;  // on CU2, hidden below
    p.app.Reglages.Menu_LayersNum[IndexCU2] = false;
    auto premier = p.Compo(5000, 5000);
    auto egal = p.Compo(5000, 5000);
    auto texte = p.Texte(5000, 5000);
    auto strap = p.Strap(0, 1000, 1000, 1000);
    auto texteProche = p.Texte(-500, 0);

    // With the CU2 component hidden, the text 500 away is taken ahead of the strap's midpoint,
    // about 1118 away.
    EXPECT_EQ(Pointer(p, 0, 0).texte, texteProche) << "the hidden first component is not taken";
    EXPECT_EQ(Pointer(p, 4000, 4000).compo, premier) << "equal distances: the earlier component, then over the text";
    EXPECT_EQ(Pointer(p, 500, 1000).compo, strap) << "a stretchable component is found at its midpoint";
    (void)egal, (void)texte;

    p.app.Reglages.Menu_LayersNum[IndexCU2] = true;
    // Showing CU2 again lets the component at distance 0 win.
    EXPECT_EQ(Pointer(p, 0, 0).compo, cache);
}

TEST(PointageSelection, FirstVisibleTextIsTakenWhenNoComponentShows)
{
    PlateauSelection p;
    p.app.Reglages.Menu_LayersNum[IndexCU1] = false;
    p.app.Reglages.Menu_LayersCompo = ChoixSolides::Face2;  // hides face-1 components
    // This component is on face 1, which the component layer choice hides, and the next text is on
    // the hidden CU1, so only the far face-2 text can be taken.
    p.Compo(0, 0);
    auto cu1 = p.Texte(0, 0);
    auto loin = p.Texte(9000, 9000);
    loin->Face = 2;
    EXPECT_EQ(Pointer(p, 0, 0).texte, loin) << "the text on the hidden CU1 is skipped";
    (void)cu1;
}

TEST(PointageSelection, OneByOneClickTogglesAndDrawsWithTheCopyPen)
{
    PlateauSelection p;
    auto compo = p.Compo(1000, 1000, true);
    auto piste = p.Piste_({{0, 1000}, {2000, 1000}});

    // The right click cannot take the track, so it toggles the selected component off; the next
    // left click takes the track at the same spot.
    CliquerSelectionMultiple(1000, 1000, BoutonsSouris::Droit, 0, false, p.souris, p.app, p.dessin);
    EXPECT_FALSE(compo->Selected) << "a right click reaches the component lying on a track";
    EXPECT_FALSE(piste->Selected);
    CliquerSelectionMultiple(1000, 1000, BoutonsSouris::Gauche, 0, false, p.souris, p.app, p.dessin);
    EXPECT_TRUE(piste->Selected);
    EXPECT_FALSE(compo->Selected);
    // Each toggled object is drawn once with the copy pen, in click order.
    EXPECT_EQ(p.dessin.copies, (std::vector<std::string>{"compo(1000,1000)", "piste(0,1000)(2000,1000)"}));
    EXPECT_EQ(p.souris.ActionEnCours, ActionsSouris::SelectionUnParUn);

    PlateauSelection vide;
    CliquerSelectionMultiple(0, 0, BoutonsSouris::Gauche, 0, false, vide.souris, vide.app, vide.dessin);
    EXPECT_TRUE(vide.dessin.copies.empty());
}
