/*
 * Drives the multiple-selection mouse modes through CliquerSelectionMultiple and
 * BougerSelectionMultiple, and the move, copy and paste commands of CommandesSelection, on a
 * PlateauSelection whose picture records ghosts. In the rectangle tests, a click anchors the
 * rectangle, each move redraws it in xor, and the next click toggles what it encloses. In the
 * floating-group tests, a group is lifted or pasted, followed with moves, turned with clicks,
 * dropped with a left click and then undone through BasculerUndo.
 */
#include "PlateauSelection.h"

#include "core/editor/BasculeUndo.h"
#include "core/editor/BoutonsSouris.h"
#include "core/editor/CommandesSelection.h"
#include "core/editor/souris/SelectionMultiple.h"

#include <gtest/gtest.h>

namespace {

using D = DessinSelectionEnregistre;

void Clic(PlateauSelection& p, int16_t x, int16_t y, int16_t bouton = BoutonsSouris::Gauche, int16_t touches = 0)
{
    CliquerSelectionMultiple(x, y, bouton, touches, true, p.souris, p.app, p.dessin);
}

void Bouger(PlateauSelection& p, int16_t x, int16_t y)
{
    BougerSelectionMultiple(x, y, p.souris, p.app, p.dessin);
}

} // namespace

TEST(RectangleSelection, EdgesTakeComponentsAndTextsButNotTracks)
{
    PlateauSelection p;
    p.souris.ActionEnCours = ActionsSouris::SelectionRectangle;
    auto coin = p.Compo(100, 100);
    auto bord = p.Texte(1000, 500);
    auto dejaChoisi = p.Compo(500, 500, true);
    auto dehors = p.Compo(1001, 500);
    auto strap = p.Strap(0, 500, 400, 500);  // midpoint (200, 500) inside, ends outside
    auto surLeBord = p.Piste_({{200, 200}, {1000, 300}});
    auto dedans = p.Piste_({{101, 101}, {999, 999}});
    auto cache = p.Piste_({{300, 300}, {400, 400}});
    cache->Face = 2;
    p.app.Reglages.Menu_LayersNum[IndexCU2] = false;

    Clic(p, 1000, 1000, BoutonsSouris::Droit);  // anchor: any button
    EXPECT_EQ(p.souris.ActionEnCours, ActionsSouris::SelectionRectangle2);
    EXPECT_TRUE(p.dessin.fantomes.empty()) << "nothing drawn until the mouse moves";
    // The second move toggles off the rectangle the first drew and draws its own, so one ghost
    // stays.
    Bouger(p, 300, 300);
    Bouger(p, 100, 100);
    EXPECT_EQ(p.dessin.fantomes.size(), 1u);
    EXPECT_TRUE(p.dessin.Montre("rectangle(1000,1000)(100,100)"));
    Clic(p, 5000, 5000);  // the rectangle last drawn counts, not this point

    EXPECT_TRUE(p.dessin.fantomes.empty()) << "the rectangle is erased";
    // Edges count for components and texts: (100, 100) and (1000, 500) are in, (1001, 500) is out,
    // and the strap is judged by its midpoint.
    EXPECT_TRUE(coin->Selected);
    EXPECT_TRUE(bord->Selected);
    EXPECT_FALSE(dejaChoisi->Selected) << "toggled, not set";
    EXPECT_FALSE(dehors->Selected);
    EXPECT_TRUE(strap->Selected);
    EXPECT_FALSE(surLeBord->Selected) << "a node on the edge keeps the track out";
    EXPECT_TRUE(dedans->Selected);
    EXPECT_FALSE(cache->Selected) << "hidden";
    EXPECT_EQ(p.souris.ActionEnCours, ActionsSouris::SelectionRectangle);
    EXPECT_TRUE(p.app.Vue.ImageFraiche);
    // Five objects changed state, each drawn once with the copy pen: the corner, the edge text,
    // the already-selected component, the strap and the inner track.
    EXPECT_EQ(p.dessin.copies.size(), 5u);
}

TEST(RectangleSelection, EndedWithoutMoveCoversTheAnchorOnly)
{
    PlateauSelection p;
    p.souris.ActionEnCours = ActionsSouris::SelectionRectangle;
    auto ancre = p.Compo(200, 200);
    auto voisin = p.Compo(250, 200);
    Clic(p, 0, 0);
    Bouger(p, 1000, 1000);
    Clic(p, 0, 0);
    ASSERT_TRUE(ancre->Selected && voisin->Selected);

    // Two clicks with no move between make a rectangle of the single point (200, 200).
    Clic(p, 200, 200);
    Clic(p, 200, 200);
    EXPECT_FALSE(ancre->Selected);
    EXPECT_TRUE(voisin->Selected) << "not the corner of the previous rectangle";
}

TEST(GroupeFlottant, MoveFollowsTheMouseTurnsAndDropsThenUndoPutsItBack)
{
    PlateauSelection p;
    auto compo = p.Compo(1400, 800, true);
    compo->angle = 90;
    auto texte = p.Texte(1000, 400, true);
    auto piste = p.Piste_({{1000, 600}, {1400, 600}}, true);
    auto reste = p.Compo(0, 0);
    // Deplacer lifts the three selected objects, leaving only the unselected component on the
    // board, and puts the reference point at (1200, 600), the centre of the lifted group.
    CommandesSelection commandes(p.aiguillage, p.app, p.boite, p.dessin);
    ASSERT_TRUE(commandes.Deplacer());
    EXPECT_EQ(p.app.Circuit.Liste_Composant.size(), 1u);
    EXPECT_EQ(p.souris.ActionEnCours, ActionsSouris::Deplacer);
    EXPECT_EQ(p.souris.PointRefX, 1200);
    EXPECT_EQ(p.souris.PointRefY, 600);
    EXPECT_FALSE(p.app.DocumentModifie) << "the drop modifies, not the lift";

    // The move to (2200, 600) shifts the group by 1000 from the reference, so the component shows
    // at (2400, 800); only the second move records a ghost shift, of -100.
    Bouger(p, 2300, 600);
    Bouger(p, 2200, 600);
    EXPECT_EQ(p.dessin.fantomes.size(), 1u) << "each move erases the ghost where it was";
    EXPECT_TRUE(p.dessin.Montre("groupe 2(2400,800)@90(2000,400)@0(2000,600)(2400,600)"));
    // Turning about (2200, 600): the text's offset (-200, -200) becomes (200, -200), which is
    // (2400, 400), and the node at (2000, 600) goes to (2200, 400).
    Clic(p, 0, 0, BoutonsSouris::Droit);  // a quarter turn about (2200, 600)
    EXPECT_TRUE(p.dessin.fantomes.empty()) << "turned, not shown until the next move";
    EXPECT_EQ(p.souris.PointRefX, 2200);
    EXPECT_EQ(texte->X, 2400);
    EXPECT_EQ(texte->Y, 400);
    EXPECT_EQ(piste->Liste_Noeud[0].X, 2200);
    EXPECT_EQ(piste->Liste_Noeud[0].Y, 400);
    // The steps add up to 362: right +90, middle +1 three times, Shift|Alt -1, right +90, Ctrl +45
    // twice and right +90. The component goes from 90 to 452 and the text from 0 to 362.
    for (int i = 0; i < 3; ++i)
        Clic(p, 0, 0, BoutonsSouris::Milieu, TouchesSouris::Ctrl | TouchesSouris::Alt);  // Alt wins: 1 degree
    Clic(p, 0, 0, BoutonsSouris::Droit, TouchesSouris::Shift | TouchesSouris::Alt);
    Clic(p, 0, 0, BoutonsSouris::Droit);
    Clic(p, 0, 0, BoutonsSouris::Droit, TouchesSouris::Ctrl);
    Clic(p, 0, 0, BoutonsSouris::Droit, TouchesSouris::Ctrl);
    Clic(p, 0, 0, BoutonsSouris::Droit);
    EXPECT_EQ(compo->angle, 90 + 360 + 2) << "no folding into one turn";
    EXPECT_EQ(texte->angle, 362);
    Bouger(p, 2300, 700);
    EXPECT_EQ(p.dessin.fantomes.size(), 1u);
    // Only the move after a move carries the ghost along; the first one and
    // the one after the turns draw it afresh.
    EXPECT_EQ(p.dessin.decalages, (std::vector<std::pair<int32_t, int32_t>>{{-100, 0}}));

    Clic(p, 2300, 700);
    EXPECT_EQ(p.dessin.redessins, 2);
    EXPECT_TRUE(p.dessin.fantomes.empty());
    EXPECT_TRUE(p.app.DocumentModifie);
    EXPECT_EQ(p.souris.ActionEnCours, ActionsSouris::SelectionRectangle);
    EXPECT_TRUE(p.app.Circuit.Liste_CompoDeplace.empty());
    ASSERT_EQ(p.app.Circuit.Liste_Composant.size(), 2u);
    EXPECT_EQ(p.app.Circuit.Liste_Composant[1], compo) << "the very object, at the end of the list";
    EXPECT_TRUE(compo->Selected);

    // One undo restores the board from before the lift: the untouched component first, then the
    // lifted one at X 1400 with angle 90.
    ASSERT_TRUE(BasculerUndo(p.app, p.aiguillage.UndoPermis(), p.boite));
    const EtatCircuit& c = p.app.Circuit;
    ASSERT_EQ(c.Liste_Composant.size(), 2u);
    EXPECT_EQ(c.Liste_Composant[0], reste);
    EXPECT_EQ(c.Liste_Composant[1]->X, 1400);
    EXPECT_EQ(c.Liste_Composant[1]->angle, 90);
    EXPECT_EQ(c.Liste_TexteCuivre.at(0)->X, 1000);
    EXPECT_EQ(c.Liste_Piste.at(0)->Liste_Noeud[1].X, 1400);
}

TEST(GroupeFlottant, PasteTwiceGivesTwoSetsOfCopiesAndUndoRemovesTheLast)
{
    PlateauSelection p;
    p.Compo(1000, 1000, true);
    p.Piste_({{0, 0}, {200, 0}}, true);
    CommandesSelection commandes(p.aiguillage, p.app, p.boite, p.dessin);
    ASSERT_TRUE(commandes.Copier());
    ASSERT_TRUE(commandes.Coller());
    Bouger(p, 3000, 3000);
    Clic(p, 3000, 3000);
    ASSERT_TRUE(commandes.Coller());
    Bouger(p, 4000, 3000);
    Clic(p, 4000, 3000);
    const EtatCircuit& c = p.app.Circuit;
    ASSERT_EQ(c.Liste_Composant.size(), 3u);
    EXPECT_EQ(c.Liste_Piste.size(), 3u);
    // The clipboard keeps its own objects for the second paste, which lands 1000 to the right, as
    // the drop point does.
    EXPECT_NE(c.Liste_Composant[1], c.Liste_CompoPP[0]) << "copies, the clipboard keeps its own";
    EXPECT_EQ(c.Liste_Composant[2]->X - c.Liste_Composant[1]->X, 1000);
    // Only the last paste's component is listed as new, and the undo below removes just that set.
    EXPECT_EQ(c.Liste_CompoNouveau.size(), 1u);

    ASSERT_TRUE(BasculerUndo(p.app, p.aiguillage.UndoPermis(), p.boite));
    EXPECT_EQ(c.Liste_Composant.size(), 2u);
    EXPECT_EQ(c.Liste_Piste.size(), 2u);
}

TEST(GroupeFlottant, NoPointOrAngleLeavesSixteenBits)
{
    PlateauSelection p;
    auto compo = p.Compo(30000, 0, true);
    auto strap = p.Strap(0, 0, 32000, 0, true);
    CommandesSelection commandes(p.aiguillage, p.app, p.boite, p.dessin);
    ASSERT_TRUE(commandes.Copier());
    ASSERT_TRUE(commandes.Coller());
    EXPECT_EQ(p.souris.PointRefX, 23000) << "mean (23000, 0) on the grid through (400, 400)";
    EXPECT_EQ(p.souris.PointRefY, 0);

    // The second move would push the strap's end past 32767, so it is refused whole: the reference
    // and the strap stay, and the ghost is left drawn.
    Bouger(p, 23000, 0);
    Bouger(p, 25000, 0);  // the strap's end would reach 33200
    EXPECT_EQ(p.souris.PointRefX, 23000);
    EXPECT_EQ(p.dessin.fantomes.size(), 1u) << "the group stays drawn where it was";
    EXPECT_EQ(p.app.Circuit.Liste_CompoPP[1]->X2, 32000);

    Clic(p, 0, 0, BoutonsSouris::Droit, TouchesSouris::Shift);  // (32000, 0) turns to (23000, -9000)
    EXPECT_EQ(p.app.Circuit.Liste_CompoPP[1]->X2, 23000);
    EXPECT_EQ(p.app.Circuit.Liste_CompoPP[1]->Y2, -9000);
    // 32760 plus a quarter turn is 32850, beyond 32767, so the whole turn is refused and the
    // strap's end does not move either.
    p.app.Circuit.Liste_CompoPP[0]->angle = 32760;
    Clic(p, 0, 0, BoutonsSouris::Droit);
    EXPECT_EQ(p.app.Circuit.Liste_CompoPP[0]->angle, 32760) << "the turn is refused as a whole";
    EXPECT_EQ(p.app.Circuit.Liste_CompoPP[1]->Y2, -9000);
    (void)compo, (void)strap;
}
