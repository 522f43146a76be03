/*
 * Tests the selection commands (copy, cut, move, delete, paste, select all, select none, style) on
 * a board prepared by PlateauSelection, and the reference point a move takes. Commands act only on
 * selected objects on shown layers; a face-2 track with its layer menu off stays where it is. Cut,
 * move and delete all fill the Ancien list; only cut also fills the PP clipboard lists, and only
 * move fills the Deplace lists. The checks cover list contents, the modified flag and the redraw
 * count. The last test proves that while a move, paste, drag or one-shot action is under way,
 * every command is refused or leaves the held objects untouched.
 */
#include "PlateauSelection.h"

#include "core/editor/BasculeUndo.h"
#include "core/editor/BoutonsSouris.h"
#include "core/editor/CommandesSelection.h"
#include "core/editor/PointReference.h"
#include "core/editor/souris/SelectionMultiple.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One reference-point case: a function that puts objects on the board, the grid origin, and the
// expected point.
struct CasReference {
    const char* nom;
    std::function<void(PlateauSelection&)> remplir;
    int16_t origineX, origineY;
    int16_t X, Y;
};

} // namespace

TEST(PointReference, NearestPointOfTheHundredMilGridThroughTheOrigin)
{
    // Traced for the case with the other origin: the grid lines through x = 430 in steps of 100
    // give 30 and -70 around 0, so 30 is nearest. Through y = 470 they give -30 and 70, so -30 is
    // nearest.
    const CasReference cas[] = {
        {"one component", [](PlateauSelection& p) { p.Compo(1234, 567, true); }, 400, 400, 1200, 600},
        {"stretchable midpoint and a text, mean (1250, 150), halves upward",
         [](PlateauSelection& p) {
             p.Strap(0, 0, 1000, 0, true);
             p.Texte(2000, 300, true);
         },
         400, 400, 1300, 200},
        {"a track counts once, at the mean of its nodes (150, 75)",
         [](PlateauSelection& p) { p.Piste_({{0, 0}, {100, 0}, {200, 0}, {300, 300}}, true); }, 400, 400, 200,
         100},
        {"nothing: the grid point nearest (0, 0)", [](PlateauSelection&) {}, 400, 400, 0, 0},
        {"nothing, another origin", [](PlateauSelection&) {}, 430, 470, 30, -30},
        {"a point beyond 16 bits steps back inside", [](PlateauSelection& p) { p.Compo(32767, -32768, true); }, 0,
         0, 32700, -32700},
    };
    for (const CasReference& c : cas) {
        PlateauSelection p;
        p.app.Vue.OrigineX = c.origineX;
        p.app.Vue.OrigineY = c.origineY;
        p.app.Vue.PasGrille = 10;  // the grid menu plays no part
        c.remplir(p);
        // Deplacer stores the reference point in the mouse state; the expected values are that
        // point.
        ASSERT_TRUE(CommandesSelection(p.aiguillage, p.app, p.boite, p.dessin).Deplacer()) << c.nom;
        EXPECT_EQ(p.souris.PointRefX, c.X) << c.nom;
        EXPECT_EQ(p.souris.PointRefY, c.Y) << c.nom;
    }
}

TEST(CommandesSelection, CopyTakesShownSelectionAndTouchesNothingElse)
{
    PlateauSelection p;
    auto texte = p.Texte(10, 20, true);
    auto compo = p.Compo(30, 40, true);
    auto piste = p.Piste_({{0, 0}, {50, 0}}, true);
    // Marking a node selected checks that the copy clears node selections too.
    piste->Liste_Noeud[0].Selected = true;
    auto cachee = p.Piste_({{0, 0}, {50, 0}}, true);
    cachee->Face = 2;
    // With the CU2 layer menu off, this face-2 track is hidden. It is not copied, so the clipboard
    // ends with only one track.
    p.app.Reglages.Menu_LayersNum[IndexCU2] = false;
    // A stale clipboard entry: after the copy the component clipboard holds one entry with the
    // copied component's type, so Copier replaced the old contents rather than appending to them.
    p.app.Circuit.Liste_CompoPP.push_back(std::make_shared<Composant>());

    ASSERT_TRUE(CommandesSelection(p.aiguillage, p.app, p.boite, p.dessin).Copier());
    const EtatCircuit& c = p.app.Circuit;
    ASSERT_EQ(c.Liste_TxtCUPP.size(), 1u);
    ASSERT_EQ(c.Liste_CompoPP.size(), 1u);
    ASSERT_EQ(c.Liste_PistePP.size(), 1u);
    // The clipboard holds new objects, not the board's own.
    EXPECT_NE(c.Liste_TxtCUPP[0], texte);
    EXPECT_TRUE(c.Liste_TxtCUPP[0]->Selected) << "copper texts are copied as they are";
    EXPECT_EQ(c.Liste_CompoPP[0]->typec, compo->typec);
    EXPECT_FALSE(c.Liste_CompoPP[0]->Selected);
    EXPECT_FALSE(c.Liste_PistePP[0]->Selected);
    EXPECT_FALSE(c.Liste_PistePP[0]->Liste_Noeud[0].Selected);
    // Copying leaves the board, the Ancien lists, the modified flag and the picture untouched.
    EXPECT_EQ(c.Liste_Piste.size(), 2u);
    EXPECT_TRUE(c.Liste_CompoAncien.empty());
    EXPECT_FALSE(p.app.DocumentModifie);
    EXPECT_EQ(p.dessin.redessins, 0);
}

TEST(CommandesSelection, CutMoveAndDeleteLeaveHiddenSelectionInPlace)
{
    // Command 0 is cut, 1 is move and 2 is delete.
    for (int commande = 0; commande < 3; ++commande) {
        PlateauSelection p;
        auto cachee = p.Piste_({{0, 0}, {50, 0}}, true);
        cachee->Face = 2;
        p.app.Reglages.Menu_LayersNum[IndexCU2] = false;
        // Three selected, shown tracks sit one after another in the list, and all three must leave
        // it.
        p.Piste_({{0, 0}, {50, 0}}, true);
        p.Piste_({{0, 0}, {60, 0}}, true);
        p.Piste_({{0, 0}, {70, 0}}, true);
        CommandesSelection commandes(p.aiguillage, p.app, p.boite, p.dessin);
        ASSERT_TRUE(commande == 0 ? commandes.Couper() : commande == 1 ? commandes.Deplacer() : commandes.Supprimer());
        const EtatCircuit& c = p.app.Circuit;
        ASSERT_EQ(c.Liste_Piste.size(), 1u) << "three adjacent tracks all go, command " << commande;
        EXPECT_EQ(c.Liste_Piste[0], cachee);
        EXPECT_TRUE(cachee->Selected);
        // All three commands put the three tracks in the Ancien list. The clipboard fills only for
        // cut and the Deplace list only for move. Move does not mark the document modified, and
        // each command redraws once.
        EXPECT_EQ(c.Liste_PisteAncien.size(), 3u);
        EXPECT_EQ(c.Liste_PistePP.size(), commande == 0 ? 3u : 0u);
        EXPECT_EQ(c.Liste_PisteDeplace.size(), commande == 1 ? 3u : 0u);
        EXPECT_EQ(p.app.DocumentModifie, commande != 1);
        EXPECT_EQ(p.dessin.redessins, 1);
    }
}

TEST(CommandesSelection, SelectAllFollowsVisibilityAndSelectNoneTakesEverything)
{
    PlateauSelection p;
    auto cachee = p.Piste_({{0, 0}, {50, 0}}, true);
    cachee->Face = 2;
    auto compo = p.Compo(0, 0);
    p.app.Reglages.Menu_LayersNum[IndexCU2] = false;
    CommandesSelection commandes(p.aiguillage, p.app, p.boite, p.dessin);
    // Select all skips the hidden track but selects the component.
    commandes.SelectionnerTout();
    EXPECT_FALSE(cachee->Selected);
    EXPECT_TRUE(compo->Selected);
    cachee->Selected = true;
    // Select none clears even the hidden track's selection. The two calls give two redraws and do
    // not mark the document modified.
    commandes.SelectionnerRien();
    EXPECT_FALSE(cachee->Selected);
    EXPECT_FALSE(compo->Selected);
    EXPECT_EQ(p.dessin.redessins, 2);
    EXPECT_FALSE(p.app.DocumentModifie);
}

TEST(CommandesSelection, CutThenUndoThenPaste)
{
    PlateauSelection p;
    auto a = p.Compo(100, 100, true);
    auto b = p.Compo(300, 100, true);
    auto reste = p.Compo(900, 900);
    CommandesSelection commandes(p.aiguillage, p.app, p.boite, p.dessin);
    ASSERT_TRUE(commandes.Couper());
    const EtatCircuit& c = p.app.Circuit;
    // Cut puts the very objects that left the board into the clipboard.
    EXPECT_EQ(c.Liste_CompoPP, (Liste<Composant>{a, b})) << "the cut objects themselves";
    EXPECT_EQ(c.Liste_Composant, (Liste<Composant>{reste}));

    // Undo puts copies of the cut components back after the remaining one, at their old positions
    // and still selected.
    ASSERT_TRUE(BasculerUndo(p.app, p.aiguillage.UndoPermis(), p.boite));
    ASSERT_EQ(c.Liste_Composant.size(), 3u);
    EXPECT_NE(c.Liste_Composant[1], a) << "copies come back";
    EXPECT_EQ(c.Liste_Composant[1]->X, 100);
    EXPECT_TRUE(c.Liste_Composant[1]->Selected);
    EXPECT_TRUE(c.Liste_Composant[2]->Selected);

    ASSERT_TRUE(commandes.Coller());
    EXPECT_EQ(p.souris.ActionEnCours, ActionsSouris::Coller);
    EXPECT_EQ(commandes.Explications(), "CollerExplications");
    // A left click at (200, 100) while pasting adds the two clipboard components as new objects,
    // which makes five. The clipboard is unchanged, so the paste can be repeated, and the action
    // returns to one-by-one selection.
    CliquerSelectionMultiple(200, 100, BoutonsSouris::Gauche, 0, false, p.souris, p.app, p.dessin);
    EXPECT_EQ(c.Liste_Composant.size(), 5u);
    EXPECT_EQ(c.Liste_CompoPP, (Liste<Composant>{a, b}));
    EXPECT_EQ(p.souris.ActionEnCours, ActionsSouris::SelectionUnParUn);
}

TEST(CommandesSelection, PasteOfAnEmptyClipboardOnlyShowsItsMessage)
{
    PlateauSelection p;
    CommandesSelection commandes(p.aiguillage, p.app, p.boite, p.dessin);
    // Copying with nothing selected succeeds and leaves an empty clipboard, which the paste then
    // rejects.
    ASSERT_TRUE(commandes.Copier());
    EXPECT_FALSE(commandes.Coller());
    ASSERT_EQ(p.boite.appels.size(), 1u);
    EXPECT_EQ(p.boite.appels[0].texte, "ErreurCollerMsg");
    EXPECT_EQ(p.boite.appels[0].titre, "ErreurCollerTitre");
    EXPECT_EQ(p.boite.appels[0].boutons, BoutonsMessage::OK);
    EXPECT_EQ(p.boite.appels[0].icone, IconeMessage::Information);
    // The refused paste leaves the action as it was.
    EXPECT_EQ(p.souris.ActionEnCours, ActionsSouris::SelectionUnParUn);
}

TEST(CommandesSelection, StyleAndPasteTakeOffARectangleBeingDrawn)
{
    PlateauSelection p;
    p.Texte(0, 0, true);
    CommandesSelection commandes(p.aiguillage, p.app, p.boite, p.dessin);
    ASSERT_TRUE(commandes.Copier());
    for (bool coller : {false, true}) {
        p.souris.ActionEnCours = ActionsSouris::SelectionRectangle;
        // A left press at (0, 0) and a move to (500, 500) put a selection rectangle on screen,
        // recorded under the name "rectangle".
        CliquerSelectionMultiple(0, 0, BoutonsSouris::Gauche, 0, true, p.souris, p.app, p.dessin);
        BougerSelectionMultiple(500, 500, p.souris, p.app, p.dessin);
        ASSERT_TRUE(p.dessin.Montre("rectangle"));
        ASSERT_TRUE(coller ? commandes.Coller() : commandes.ChoisirStyle(false));
        // Both commands remove the rectangle, mark the picture fresh and switch the explanation
        // text.
        EXPECT_TRUE(p.dessin.fantomes.empty());
        EXPECT_TRUE(p.app.Vue.ImageFraiche);
        EXPECT_EQ(commandes.Explications(), coller ? "CollerExplications" : "SelectUnExplications");
    }
}

// While a group floats (or the pointer drags, or a one-shot action waits),
// every command either leaves the objects alone or is refused: no object the
// user holds is lost, and the floating group is still the one under the mouse.
TEST(CommandesSelection, NoCommandLosesAnObjectWhileAnActionIsUnderWay)
{
    using Commande = std::function<bool(CommandesSelection&)>;
    // Select all and select none return nothing, so their entries return false. For them, only the
    // effect checks below mean anything.
    const std::pair<const char*, Commande> commandes[] = {
        {"move", [](CommandesSelection& c) { return c.Deplacer(); }},
        {"paste", [](CommandesSelection& c) { return c.Coller(); }},
        {"cut", [](CommandesSelection& c) { return c.Couper(); }},
        {"copy", [](CommandesSelection& c) { return c.Copier(); }},
        {"delete", [](CommandesSelection& c) { return c.Supprimer(); }},
        {"style", [](CommandesSelection& c) { return c.ChoisirStyle(true); }},
        {"select all", [](CommandesSelection& c) { c.SelectionnerTout(); return false; }},
        {"select none", [](CommandesSelection& c) { c.SelectionnerRien(); return false; }},
    };
    // The four ways an action can be under way: a group being moved, a group being pasted, a
    // pointer drag of a track, and a pending one-shot text action.
    enum class Etat { Deplacer, Coller, Glissement, Ponctuelle };
    for (Etat etat : {Etat::Deplacer, Etat::Coller, Etat::Glissement, Etat::Ponctuelle}) {
        for (const auto& [nom, commande] : commandes) {
            PlateauSelection p;
            p.Compo(100, 100, true);
            p.Texte(200, 100, true);
            p.Piste_({{0, 0}, {100, 0}});
            CommandesSelection commandesSelection(p.aiguillage, p.app, p.boite, p.dessin);
            ASSERT_TRUE(commandesSelection.Copier());
            p.app.Circuit.Liste_Composant[0]->Selected = false;
            if (etat == Etat::Deplacer)
                ASSERT_TRUE(commandesSelection.Deplacer());
            else if (etat == Etat::Coller)
                ASSERT_TRUE(commandesSelection.Coller());
            else if (etat == Etat::Glissement)
                p.souris.ModeSouris = ModesSouris::Pointeur, p.souris.ActionEnCours = ActionsSouris::DeplacerPiste;
            else
                p.souris.ActionPonctuelle = true, p.souris.ActionEnCours = ActionsSouris::TexteCu;
            // Snapshot of the action, the held object count, the moved texts and the component
            // clipboard, so that any change made by the command shows.
            const std::string action = p.souris.ActionEnCours;
            const std::size_t tenus = p.ObjetsTenus();
            const Liste<TexteCuivre> deplaces = p.app.Circuit.Liste_TxtCUDeplace;
            const Liste<Composant> pressePapiers = p.app.Circuit.Liste_CompoPP;
            // Precondition: the selection router must see each of the four states as an edit under
            // way.
            ASSERT_TRUE(p.aiguillage.ActionEditionEnCours());

            EXPECT_FALSE(commande(commandesSelection)) << nom;
            EXPECT_EQ(p.ObjetsTenus(), tenus) << nom;
            EXPECT_EQ(p.app.Circuit.Liste_TxtCUDeplace, deplaces) << nom;
            EXPECT_EQ(p.app.Circuit.Liste_CompoPP, pressePapiers) << nom;
            EXPECT_EQ(p.souris.ActionEnCours, action) << nom;
        }
    }
    // At rest, and during a SelectionRectangle2 action, no edit counts as under way.
    PlateauSelection p;
    EXPECT_FALSE(p.aiguillage.ActionEditionEnCours());
    p.souris.ActionEnCours = ActionsSouris::SelectionRectangle2;
    EXPECT_FALSE(p.aiguillage.ActionEditionEnCours());
    p.souris.ActionEnCours = ActionsSouris::Coller;
    // During a paste, AccepterCommande refuses and shows its refusal message once.
    EXPECT_FALSE(p.aiguillage.AccepterCommande());
    ASSERT_EQ(p.boite.appels.size(), 1u);
    EXPECT_EQ(p.boite.appels[0].texte, "CommandeRefuseeMsg");
}
