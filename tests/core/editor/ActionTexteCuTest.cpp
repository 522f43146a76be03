#include "PlateauSelection.h"

#include "core/editor/BasculeUndo.h"
#include "core/editor/BoutonsSouris.h"
#include "core/editor/CommandesSelection.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace A = ActionsSouris;
constexpr int16_t D = BoutonsSouris::Droit;

} // namespace

// The copper-text command waits for a pending one-shot action and for a
// pointer drag, each with its message; the floating group, the track being
// drawn and the component being placed wait for the text instead.
TEST(ActionTexteCu, TheCommandIsRefusedOnlyWhileAOneShotActionOrAPointerDragHoldsTheMouse)
{
    const struct {
        const char* nom;
        int16_t mode;
        std::string_view action;
        const char* message;
    } cas[] = {
        {"pointer drag", ModesSouris::Pointeur, A::DeplacerComposant, "CommandeRefuseeMsg"},
        {"node drag", ModesSouris::Pointeur, A::BougerNoeud, "CommandeRefuseeMsg"},
        {"pending origin", ModesSouris::SelectionMultiple, A::Origine, "ActionPonctuelleMsg"},
        {"pending text", ModesSouris::TracerPiste, A::TexteCu, "ActionPonctuelleMsg"},
        {"pointer at rest", ModesSouris::Pointeur, A::Pointeur, nullptr},
        {"pasted group", ModesSouris::SelectionMultiple, A::Coller, nullptr},
        {"moved group", ModesSouris::SelectionMultiple, A::Deplacer, nullptr},
        {"track being drawn", ModesSouris::TracerPiste, A::Piste2, nullptr},
        {"second end of a strap", ModesSouris::PlacerComposant, A::CompoEtirable2, nullptr},
    };
    for (const auto& c : cas) {
        PlateauSouris p;
        ASSERT_TRUE(p.s.ChangerMode(c.mode)) << c.nom;
        if (c.action == A::Origine || c.action == A::TexteCu)
            p.s.CommencerActionPonctuelle(c.action);
        else
            p.souris.ActionEnCours = c.action;
        EXPECT_EQ(p.s.AccepterTexteCuivre(), c.message == nullptr) << c.nom;
        EXPECT_EQ(p.boite.appels.size(), c.message ? 1u : 0u) << c.nom;
        if (c.message) {
            EXPECT_EQ(p.Messages(c.message), 1) << c.nom;
        }
        EXPECT_EQ(p.souris.ActionEnCours, c.action) << c.nom;
    }
}

// A copper text inserted while a track is being drawn: the board is redrawn
// once, the text follows the mouse alone, the placing click puts it on the
// board as one undo step and leaves the picture clean, and the track's rubber
// band comes back at the next move.
TEST(ActionTexteCu, ATextPlacedInTheMiddleOfATrackLeavesOnlyTheTrackFloating)
{
    PlateauSouris p;
    ASSERT_TRUE(p.s.ChangerMode(ModesSouris::TracerPiste));
    p.Clic(1000, 1000);
    p.Bouge(1500, 1000);
    ASSERT_EQ(p.souris.ActionEnCours, A::Piste2);
    ASSERT_TRUE(p.dessin.Montre("piste"));

    auto texte = std::make_shared<TexteCuivre>();
    p.dessin.panneauTexteCu.MT_Face = 1;
    p.s.CommencerTexteCuivre(texte);
    EXPECT_EQ(p.dessin.redessins, 1);
    EXPECT_TRUE(p.dessin.fantomes.empty());
    p.Bouge(3000, 3000);
    p.Bouge(3100, 3000);
    EXPECT_EQ(p.dessin.fantomes, (std::map<std::string, int>{{"texte(3100,3000)", 1}}));
    p.Clic(3200, 3000);
    EXPECT_TRUE(p.dessin.fantomes.empty());
    EXPECT_EQ(p.dessin.copies.back(), "texte(3200,3000)");
    EXPECT_EQ(p.souris.ActionEnCours, A::Piste2);
    EXPECT_FALSE(p.souris.ActionPonctuelle);
    EXPECT_TRUE(p.dessin.panneauTexteCuMasque);
    ASSERT_EQ(p.app.Circuit.Liste_TexteCuivre.size(), 1u);
    EXPECT_EQ(p.app.Circuit.Liste_TexteCuivre[0], texte);
    EXPECT_EQ(texte->Face, 2);
    EXPECT_TRUE(p.app.DocumentModifie);

    p.Bouge(1600, 1200);
    EXPECT_EQ(p.dessin.fantomes, (std::map<std::string, int>{{"piste(1000,1000)(1600,1200)", 1}}));
    p.Clic(1600, 1200, D);
    EXPECT_EQ(p.dessin.copies.back(), "piste(1000,1000)(1600,1200)");
    EXPECT_EQ(p.app.Circuit.Liste_Piste.size(), 1u);
    EXPECT_EQ(p.dessin.redessins, 1);
}

// In pointer mode the insertion renews the floating objects; the placed text
// is one undo step, which takes it off again.
TEST(ActionTexteCu, APlacedTextIsRemovedByUndo)
{
    PlateauSouris p;
    ASSERT_TRUE(p.s.ChangerMode(ModesSouris::Pointeur));
    const auto compo = p.s.Placer.Placement.CompoFlottant;
    p.s.CommencerTexteCuivre(std::make_shared<TexteCuivre>());
    EXPECT_NE(p.s.Placer.Placement.CompoFlottant, compo);
    EXPECT_FALSE(p.s.UndoPermis());
    p.Clic(500, 500);
    ASSERT_EQ(p.app.Circuit.Liste_TexteCuivre.size(), 1u);
    EXPECT_EQ(p.souris.ActionEnCours, A::Pointeur);
    ASSERT_TRUE(BasculerUndo(p.app, p.s.UndoPermis(), p.boite));
    EXPECT_TRUE(p.app.Circuit.Liste_TexteCuivre.empty());
}
