/*
 * Checks PlacementComposant, the mouse mode that floats a ghost component under the cursor and
 * commits it into the circuit on a left click. Each move erases the ghost where it was last shown
 * and draws it again in NonXor mode. A commit draws the component with the copy pen, advances the
 * panel's reference and leaves a single undo entry. Right clicks turn the ghost, or for a
 * stretchable type swap which end follows the mouse. DessinEnregistre records every trace so that
 * its mode and component can be checked.
 */
#include "DessinEnregistre.h"

#include "core/editor/BasculeUndo.h"
#include "core/editor/BoutonsSouris.h"
#include "core/editor/EtatSouris.h"
#include "core/editor/souris/PlacementComposant.h"
#include "core/model/EtatApplication.h"
#include "core/render/SurfaceDessin.h"
#include "support/BoiteMessageEnregistree.h"

#include <gtest/gtest.h>

namespace {

// The pen modes that recorded traces are compared with: Copie for a committed component, NonXor
// for the ghost.
constexpr int16_t Copie = SurfaceDessin::ModeCopie;
constexpr int16_t NonXor = SurfaceDessin::ModeNonXor;

class Placement : public ::testing::Test {
protected:
    EtatApplication app;
    EtatSouris souris;
    PlacementComposant placement;
    PanneauComposant panneau;
    DessinEnregistre dessin;
    std::shared_ptr<TypeCompo> resistance = std::make_shared<TypeCompo>();
    std::shared_ptr<TypeCompo> etirable = std::make_shared<TypeCompo>();

    // Two types are put in the circuit, a plain resistance and a stretchable strap; placing starts
    // with the resistance and reference R1.
    void SetUp() override
    {
        resistance->ID = "R";
        etirable->ID = "Strap";
        etirable->Etirable = true;
        app.Circuit.Liste_TypeCompo = {resistance, etirable};
        souris.ModeSouris = ModesSouris::PlacerComposant;
        placement.ChoisirType(resistance, souris);
        panneau.MC_Ref = "R1";
    }

    void Bouger(int16_t x, int16_t y) { placement.Deplacer(x, y, panneau, souris, app, dessin); }
    // As the mouse's frame does: a turn is shown by the move handling.
    void Clic(int16_t x, int16_t y, int16_t bouton = BoutonsSouris::Gauche, int16_t touches = 0)
    {
        // Cliquer returns true when the click turned the ghost; the move at the same point then
        // shows it, which the right-click cases check.
        if (placement.Cliquer(x, y, bouton, touches, panneau, souris, app, dessin))
            Bouger(x, y);
    }
};

} // namespace

TEST_F(Placement, ThreeCommitsNumberTheReferencesAndEachIsTheOnlyUndoEntry)
{
    // The panel's face, coefficient and value are copied onto each placed component, and face 2 on
    // the panel is expected to be stored as 3.
    panneau.MC_Face = 2;
    panneau.MC_CoefPast = 1250;
    panneau.MC_Valeur = "10k";
    for (int16_t i = 0; i < 3; ++i) {
        Bouger(100 * i, 50);
        Clic(100 * i, 50);
        // After each commit the undo lists hold only that component as new and nothing as old, so
        // one undo takes back one placement.
        EXPECT_EQ(app.Circuit.Liste_CompoNouveau, Liste<Composant>{app.Circuit.Liste_Composant.back()});
        EXPECT_TRUE(app.Circuit.Liste_CompoAncien.empty());
    }
    EXPECT_TRUE(app.DocumentModifie);
    EXPECT_EQ(panneau.MC_Ref, "R4");
    ASSERT_EQ(app.Circuit.Liste_Composant.size(), 3u);
    for (int16_t i = 0; i < 3; ++i) {
        const Composant& c = *app.Circuit.Liste_Composant[static_cast<std::size_t>(i)];
        EXPECT_EQ(c.Ref, "R" + std::to_string(i + 1));
        EXPECT_EQ(c.typec, resistance);
        EXPECT_EQ(c.X, 100 * i);
        EXPECT_EQ(c.Y, 50);
        EXPECT_EQ(c.Face, 3);
        EXPECT_EQ(c.CoefPast, 1250);
        EXPECT_EQ(c.Valeur, "10k");
        EXPECT_FALSE(c.Selected);
    }
}

TEST_F(Placement, ASecondClickWithoutAMoveRepeatsTheReference)
{
    Bouger(0, 0);
    Clic(0, 0);
    // The component from a second click with no move between is expected to carry R1, while the
    // panel still advances to R3.
    Clic(0, 0);
    ASSERT_EQ(app.Circuit.Liste_Composant.size(), 2u);
    EXPECT_EQ(app.Circuit.Liste_Composant[1]->Ref, "R1");
    EXPECT_EQ(panneau.MC_Ref, "R3");

    // With automatic numbering off, the panel reference is left as it was.
    app.Reglages.M_EditionNumAuto = false;
    Bouger(0, 0);
    Clic(0, 0);
    EXPECT_EQ(panneau.MC_Ref, "R3");
}

TEST_F(Placement, UndoTakesTheComponentOffAndRedoPutsTheSameObjectBack)
{
    Bouger(10, 20);
    Clic(10, 20);
    const auto place = app.Circuit.Liste_Composant.at(0);
    BoiteMessageEnregistree boite;
    // The first toggle undoes the placement and the second redoes it, with the same shared object
    // back in the list.
    ASSERT_TRUE(BasculerUndo(app, true, boite));
    EXPECT_TRUE(app.Circuit.Liste_Composant.empty());
    ASSERT_TRUE(BasculerUndo(app, true, boite));
    ASSERT_EQ(app.Circuit.Liste_Composant.size(), 1u);
    EXPECT_EQ(app.Circuit.Liste_Composant[0], place);
}

TEST_F(Placement, RubberBandIsErasedWhereItWasShown)
{
    Bouger(10, 20);  // a clean picture: drawn only
    ASSERT_EQ(dessin.traces.size(), 1u);
    EXPECT_EQ(dessin.Mode(0), NonXor);
    EXPECT_FALSE(app.Vue.ImageFraiche);
    Bouger(30, 40);  // erased at (10, 20), drawn at (30, 40)
    ASSERT_EQ(dessin.traces.size(), 3u);
    EXPECT_EQ(dessin.Compo(1).X, 10);
    EXPECT_EQ(dessin.Compo(2).X, 30);

    // A commit straight after a full redraw: copy pen, then the ghost on top,
    // which the next move must find and erase.
    app.Vue.ImageFraiche = true;
    dessin.traces.clear();
    Clic(30, 40);
    ASSERT_EQ(dessin.traces.size(), 2u);
    EXPECT_EQ(dessin.Mode(0), Copie);
    EXPECT_EQ(dessin.Mode(1), NonXor);
    EXPECT_FALSE(app.Vue.ImageFraiche);
    // The first move after the commit erases the ghost at 30 before drawing it at 50.
    Bouger(50, 40);
    ASSERT_EQ(dessin.traces.size(), 4u);
    EXPECT_EQ(dessin.Mode(2), NonXor);
    EXPECT_EQ(dessin.Compo(2).X, 30);
}

TEST_F(Placement, RightClicksTurnByTheModifierStepFoldedOnce)
{
    using namespace TouchesSouris;
    const struct {
        const char* depart;
        int16_t touches;
        const char* apres;
    } cas[] = {
        {"0", 0, "90"}, {"90", 0, "180"}, {"180", 0, "270"}, {"270", 0, "360"}, {"360", 0, "90"},
        {"0", Shift, "270"}, {"0", Ctrl, "45"}, {"0", Alt, "1"}, {"0", Alt | Ctrl, "1"},
        {"0", Shift | Alt, "359"}, {"-90", 0, "0"}, {"450", Shift, "0"}, {"abc", 0, "90"},
    };
    for (const auto& c : cas) {
        panneau.MC_Angle = c.depart;
        // A right click adds 90 degrees, Shift makes it -90, Ctrl 45 and Alt 1, with Alt taking
        // precedence over Ctrl. The text is first read modulo 360, so 450 with Shift gives 0. A
        // negative result is raised by 360 once, so 0 with Shift gives 270, while 270 plus 90
        // stays 360.
        Clic(5, 5, BoutonsSouris::Droit, c.touches);
        EXPECT_EQ(panneau.MC_Angle, c.apres) << c.depart << " modifiers " << c.touches;
        // The turn redraws the ghost at once, at the new angle.
        EXPECT_EQ(dessin.traces.back().mode, NonXor);
        // The ghost's own angle is the shown text modulo 360, so a shown 360 gives 0.
        EXPECT_EQ(placement.CompoFlottant->angle, std::stoi(c.apres) % 360);
    }
    EXPECT_TRUE(app.Circuit.Liste_Composant.empty());
}

TEST_F(Placement, TypedAngleIsReadWithItsRemainderOf360)
{
    const struct {
        const char* tape;
        int16_t angle;
    } cas[] = {{"360", 0}, {"450", 90}, {"-90", -90}, {"89.5", 90}, {"x", 0}};
    // A commit reads the typed angle as its remainder of 360, keeping the sign so -90 stays -90,
    // rounding 89.5 to 90 and reading non-numbers as 0.
    for (const auto& c : cas) {
        panneau.MC_Angle = c.tape;
        Bouger(0, 0);
        Clic(0, 0);
        EXPECT_EQ(app.Circuit.Liste_Composant.back()->angle, c.angle) << c.tape;
    }
}

TEST_F(Placement, StretchableComponentIsPlacedByItsTwoEnds)
{
    // Here ChoisirType returns true for the stretchable type; below it returns false for the
    // resistance and for null.
    EXPECT_TRUE(placement.ChoisirType(etirable, souris));
    EXPECT_EQ(souris.ActionEnCours, ActionsSouris::CompoEtirable);
    Bouger(100, 100);
    Clic(100, 100, BoutonsSouris::Droit);  // nothing before the first end
    EXPECT_EQ(souris.ActionEnCours, ActionsSouris::CompoEtirable);
    const Composant& f = *placement.CompoFlottant;
    EXPECT_EQ(std::tie(f.X, f.Y, f.X2, f.Y2), std::make_tuple(100, 100, 100, 100));

    // The first left click fixes the first end and moves to CompoEtirable2, where the second end
    // follows the mouse.
    Clic(100, 100);
    EXPECT_EQ(souris.ActionEnCours, ActionsSouris::CompoEtirable2);

    Bouger(300, 100);  // the second end follows
    EXPECT_EQ(std::tie(f.X, f.X2), std::make_tuple(100, 300));
    dessin.traces.clear();
    Clic(300, 100, BoutonsSouris::Droit);  // end for end: erased, swapped, drawn
    ASSERT_EQ(dessin.traces.size(), 2u);
    EXPECT_EQ(dessin.Compo(0).X, 100);
    EXPECT_EQ(dessin.Compo(1).X, 300);
    EXPECT_TRUE(placement.ExtremiteInversee);
    EXPECT_EQ(std::tie(f.X, f.X2), std::make_tuple(300, 100));
    Bouger(300, 200);  // now the first end follows
    EXPECT_EQ(std::tie(f.X, f.Y, f.X2, f.Y2), std::make_tuple(300, 200, 100, 100));

    dessin.traces.clear();
    // The commit keeps the swapped ends, advances the reference from R1 to R2 and records the one
    // component as the undo's new list.
    Clic(300, 200);
    ASSERT_EQ(app.Circuit.Liste_Composant.size(), 1u);
    const Composant& place = *app.Circuit.Liste_Composant[0];
    EXPECT_EQ(std::tie(place.X, place.Y, place.X2, place.Y2), std::make_tuple(300, 200, 100, 100));
    EXPECT_EQ(place.typec, etirable);
    EXPECT_EQ(app.Circuit.Liste_CompoNouveau, app.Circuit.Liste_Composant);
    EXPECT_EQ(panneau.MC_Ref, "R2");
    // The next one starts with both ends at the click, already shown, and
    // keeps the turned orientation.
    EXPECT_EQ(souris.ActionEnCours, ActionsSouris::CompoEtirable);
    const Composant& suivant = *placement.CompoFlottant;
    EXPECT_EQ(std::tie(suivant.X, suivant.Y, suivant.X2, suivant.Y2), std::make_tuple(300, 200, 300, 200));
    ASSERT_EQ(dessin.traces.size(), 2u);
    EXPECT_EQ(dessin.Mode(0), Copie);
    EXPECT_EQ(dessin.Mode(1), NonXor);
    EXPECT_TRUE(placement.ExtremiteInversee);
}

TEST_F(Placement, ChoosingATypeRestartsThePlacingAndNoMatchKeepsTheType)
{
    placement.ChoisirType(etirable, souris);
    Bouger(0, 0);
    Clic(0, 0);
    // Choosing the resistance while a strap's first end is fixed restarts placing as a
    // non-stretchable part.
    EXPECT_FALSE(placement.ChoisirType(resistance, souris));
    EXPECT_EQ(souris.ActionEnCours, ActionsSouris::CompoNonEtirable);
    // A null type changes nothing, and the previous type stays chosen.
    EXPECT_FALSE(placement.ChoisirType(nullptr, souris));
    EXPECT_EQ(placement.TypeCompoChoisi, resistance);

    PlacementComposant sansType;
    EtatSouris autre;
    autre.ModeSouris = ModesSouris::PlacerComposant;
    // With no type chosen before, null leaves no action at all.
    EXPECT_FALSE(sansType.ChoisirType(nullptr, autre));
    EXPECT_TRUE(autre.ActionEnCours.empty());
}

TEST_F(Placement, LeavingErasesTheGhostOnlyWhenItIsShown)
{
    // Nothing has been shown yet, so leaving draws nothing.
    placement.EffacerFlottant(app.Vue, dessin);
    EXPECT_TRUE(dessin.traces.empty());
    Bouger(10, 10);
    placement.EffacerFlottant(app.Vue, dessin);
    ASSERT_EQ(dessin.traces.size(), 2u);
    EXPECT_EQ(dessin.Mode(1), NonXor);
    // Erasing the ghost sets ImageFraiche back to true, which a move had cleared.
    EXPECT_TRUE(app.Vue.ImageFraiche);
}
