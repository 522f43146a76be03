#include "PlateauSelection.h"

#include "core/editor/BasculeUndo.h"
#include "core/editor/BoutonsSouris.h"
#include "core/editor/PointagePointeur.h"
#include "core/editor/souris/ActionPonctuelle.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

namespace A = ActionsSouris;
constexpr int16_t D = BoutonsSouris::Droit;
constexpr int16_t Shift = TouchesSouris::Shift;
constexpr int16_t Ctrl = TouchesSouris::Ctrl;
constexpr int16_t Alt = TouchesSouris::Alt;

// Every event's point is the point given; the pointer mode entered at rest,
// with a tolerance of 50.
struct Pointeur : PlateauSouris {
    Pointeur()
    {
        app.Vue.ToleranceSelection = 50;
        EXPECT_TRUE(s.ChangerMode(ModesSouris::Pointeur));
    }
    const std::string& Action() const { return souris.ActionEnCours; }
    Composant& CompoFlottant() { return *s.Placer.Placement.CompoFlottant; }
    Piste& Pist() { return *s.Trace.Trace.PisteFlottante; }
    TexteCuivre& Txt() { return *s.Pointeur.TexteCuFlottant; }
    bool Undo() { return BasculerUndo(app, s.UndoPermis(), boite); }
    std::vector<std::pair<int16_t, int16_t>> Noeuds(const Piste& piste) const
    {
        std::vector<std::pair<int16_t, int16_t>> noeuds;
        for (const Noeud& n : piste.Liste_Noeud)
            noeuds.emplace_back(n.X, n.Y);
        return noeuds;
    }
};

} // namespace

// The picks of the pointer, by button, tolerance and place: what is taken,
// and which node or end. A hidden component (face 2 while only face 1 is
// shown) stands first, at the place of the component it must not hide.
TEST(ModePointeur, PicksByTheRulesOfEachTestAndItsTies)
{
    const struct {
        const char* nom;
        int16_t tolerance;
        int16_t x, y;
        bool gauche;
        const char* objet;
        std::size_t noeud;
        int extremite;
    } cas[] = {
        {"T 0: on the line of a segment, inside its box", 0, 1200, 1000, true, "pisteB", 0, 0},
        {"T 0: a node exactly", 0, 1000, 1000, true, "pisteB", 1, 0},
        {"T 0: one mil beside the line", 0, 1200, 1001, true, "texte", 0, 0},
        {"equal distances: the later track", 50, 1200, 1025, true, "pisteB", 0, 0},
        {"several nodes within T: the last", 100, 1950, 1000, true, "pisteB", 4, 0},
        {"the right button never takes a track", 100, 1200, 1000, false, "texte", 0, 0},
        {"both ends of one strap within T: end 2", 50, 5000, 5010, true, "strapA", 0, 2},
        {"right button, both ends exact: end 2", 0, 6000, 6000, false, "strapZero", 0, 2},
        {"two straps' ends at P, left: the later", 50, 7000, 7000, true, "strap2", 0, 2},
        {"two straps' ends at P, right: the earlier", 50, 7000, 7000, false, "strap1", 0, 1},
        {"right button, an end near but not at P", 50, 7001, 7000, false, "strap1", 0, 0},
        {"component and text at equal distance, left", 0, 3000, 2500, true, "compoA", 0, 0},
        {"component and text at equal distance, right", 0, 3000, 2500, false, "compoA", 0, 0},
        {"the text strictly nearer", 0, 3000, 2010, true, "texte", 0, 0},
        {"far from everything: the nearest component", 0, 30000, 30000, true, "compoB", 0, 0},
    };
    for (const auto& c : cas) {
        Pointeur p;
        p.app.Reglages.Menu_LayersCompo = ChoixSolides::Face1;
        p.Compo(3000, 3000)->Face = 2;
        const std::map<std::string, const void*> objets{
            {"pisteA", p.Piste_({{1000, 1050}, {2000, 1050}}).get()},
            {"pisteB", p.Piste_({{1000, 1000}, {1500, 1000}, {1900, 1000}, {2000, 1000}}).get()},
            {"compoA", p.Compo(3000, 3000).get()},
            {"compoB", p.Compo(20000, 20000).get()},
            {"strapA", p.Strap(5000, 5000, 5000, 5020).get()},
            {"strapZero", p.Strap(6000, 6000, 6000, 6000).get()},
            {"strap1", p.Strap(7000, 7000, 7400, 7000).get()},
            {"strap2", p.Strap(6600, 7000, 7000, 7000).get()},
            {"texte", p.Texte(3000, 2000).get()},
        };
        const PrisePointeur prise = PointerPrise(p.app.Circuit, p.app.Reglages, c.tolerance, c.x, c.y, c.gauche);
        const void* pris = prise.piste ? static_cast<const void*>(prise.piste.get())
                           : prise.compo ? static_cast<const void*>(prise.compo.get())
                                         : static_cast<const void*>(prise.texte.get());
        EXPECT_EQ(pris, objets.at(c.objet)) << c.nom;
        EXPECT_EQ(prise.noeud, c.noeud) << c.nom;
        EXPECT_EQ(prise.extremite, c.extremite) << c.nom;
    }
}

// With tolerance 100 a track 100 mil away wins over a component exactly at
// the point; with nothing shown, nothing is picked and only the explanation
// changes.
TEST(ModePointeur, ATrackWithinToleranceWinsAndNothingShownPicksNothing)
{
    Pointeur p;
    p.app.Vue.ToleranceSelection = 100;
    auto piste = p.Piste_({{1000, 1050}, {2000, 1050}});
    p.Compo(1200, 1150);
    p.Clic(1200, 1150);
    EXPECT_EQ(p.Action(), A::DeplacerPiste);
    EXPECT_EQ(&p.Pist(), piste.get());

    Pointeur vide;
    vide.Compo(100, 100);
    vide.app.Reglages.Menu_LayersNum = {false, false, true, true};
    vide.Clic(100, 100);
    EXPECT_EQ(vide.Action(), A::Pointeur);
    EXPECT_EQ(vide.dessin.explications, 1);
    EXPECT_EQ(vide.dessin.redessins, 0);
    EXPECT_EQ(vide.app.Circuit.Liste_Composant.size(), 1u);
}

// The three angle rules: a copper text, dragged or being placed, takes the
// remainder of 360 with its sign; a dragged component folds its turn once.
// The box shows what the object took.
TEST(ModePointeur, EveryTurnFollowsTheAngleRuleOfItsObject)
{
    enum Chemin { TexteGlisse, CompoGlisse, TexteAPlacer };
    const struct {
        Chemin chemin;
        const char* angle;
        int16_t touches;
        int16_t attendu;
    } cas[] = {
        {TexteGlisse, "0", Shift, -90},        {TexteGlisse, "300", 0, 30},
        {TexteGlisse, "0", Ctrl | Shift, -45}, {TexteGlisse, "359.5", Alt, 0},
        {TexteGlisse, "450", Ctrl | Alt, 91},  {TexteGlisse, "1e300", 0, 90},
        {CompoGlisse, "270", 0, 360},          {CompoGlisse, "360", 0, 90},
        {CompoGlisse, "0", Shift, 270},        {CompoGlisse, "5", Alt | Shift, 4},
        {CompoGlisse, "0", Ctrl, 45},          {CompoGlisse, "0", Ctrl | Alt, 1},
        {CompoGlisse, "800", 0, 530},          {CompoGlisse, "-400", 0, 50},
        {TexteAPlacer, "0", 0, 90},            {TexteAPlacer, "0", Shift, -90},
        {TexteAPlacer, "-270", Shift, 0},      {TexteAPlacer, "450", 0, 180},
        {TexteAPlacer, "abc", Alt, 1},
    };
    for (const auto& c : cas) {
        const std::string nom = std::to_string(c.chemin) + " " + c.angle + " " + std::to_string(c.touches);
        Pointeur p;
        if (c.chemin == TexteAPlacer) {
            p.s.CommencerTexteCuivre(std::make_shared<TexteCuivre>());
            p.dessin.panneauTexteCu.MT_Angle = c.angle;
            p.Clic(1100, 1100, D, c.touches);
            EXPECT_EQ(p.dessin.panneauTexteCu.MT_Angle, std::to_string(c.attendu)) << nom;
            p.Clic(1200, 1200);
            ASSERT_EQ(p.app.Circuit.Liste_TexteCuivre.size(), 1u) << nom;
            EXPECT_EQ(p.app.Circuit.Liste_TexteCuivre[0]->angle, c.attendu) << nom;
            continue;
        }
        if (c.chemin == TexteGlisse)
            p.Texte(1000, 1000);
        else
            p.Compo(1000, 1000);
        p.Clic(1000, 1000);
        p.dessin.panneauPointeur.MR_Angle = c.angle;
        p.Clic(1100, 1100, D, c.touches);
        EXPECT_EQ(p.dessin.panneauPointeur.MR_Angle, std::to_string(c.attendu)) << nom;
        EXPECT_EQ(c.chemin == TexteGlisse ? p.Txt().angle : p.CompoFlottant().angle, c.attendu) << nom;
    }
}

// At a move a dragged copper text reduces the box's number and a component
// takes it as it is; a number beyond 16 bits leaves the component where it
// was, ghost included. Placing a text writes the reduced angle back.
TEST(ModePointeur, AtAMoveTextsReduceTheAngleAndComponentsKeepItOrRefuseIt)
{
    const struct {
        bool texte;
        const char* angle;
        int16_t attendu;
    } cas[] = {{true, "450", 90}, {true, "-90", -90}, {true, "-725.5", -6}, {false, "450", 450},
               {false, "-90", -90}, {false, "40000", 33}};
    for (const auto& c : cas) {
        Pointeur p;
        if (c.texte)
            p.Texte(1000, 1000);
        else
            p.Compo(1000, 1000)->angle = 33;
        p.Clic(1000, 1000);
        p.Bouge(1200, 1200);
        p.dessin.panneauPointeur.MR_Angle = c.angle;
        p.Bouge(1300, 1300);
        const int16_t angle = c.texte ? p.Txt().angle : p.CompoFlottant().angle;
        EXPECT_EQ(angle, c.attendu) << c.angle;
        const bool refuse = c.attendu == 33;
        const std::string fantome = (c.texte ? "texte" : "compo") +
                                    DessinSelectionEnregistre::Point(refuse ? 1200 : 1300, refuse ? 1200 : 1300);
        EXPECT_EQ(p.dessin.fantomes, (std::map<std::string, int>{{fantome, 1}})) << c.angle;
    }

    Pointeur p;
    p.s.CommencerTexteCuivre(std::make_shared<TexteCuivre>());
    p.dessin.panneauTexteCu.MT_Angle = "450";
    p.Clic(500, 600);
    EXPECT_EQ(p.dessin.panneauTexteCu.MT_Angle, "90");
    EXPECT_EQ(p.app.Circuit.Liste_TexteCuivre.at(0)->angle, 90);
}

// A right click leaves a node behind and drags a new one before it; with a
// modifier it removes the dragged node, the last one giving way to the one
// before, down to the deletion of the track, which undo restores.
TEST(ModePointeur, NodesAreInsertedAndRemovedDownToTheTrackItself)
{
    using Noeuds = std::vector<std::pair<int16_t, int16_t>>;
    Pointeur p;
    auto piste = p.Piste_({{1000, 1000}, {2000, 1000}, {3000, 1000}});
    p.Clic(2000, 1000);
    ASSERT_EQ(p.Action(), A::BougerNoeud);
    EXPECT_EQ(p.s.Pointeur.NumNoeud, 2u);
    p.Bouge(2000, 1500);
    p.Clic(2000, 1500, D);
    p.Bouge(1500, 1200);
    EXPECT_EQ(p.Noeuds(*piste), (Noeuds{{1000, 1000}, {1500, 1200}, {2000, 1500}, {3000, 1000}}));
    p.Clic(1500, 1200, D, Alt);
    EXPECT_EQ(p.Noeuds(*piste), (Noeuds{{1000, 1000}, {2000, 1500}, {3000, 1000}}));
    EXPECT_EQ(p.s.Pointeur.NumNoeud, 2u) << "the node after it takes its place";
    p.Clic(2000, 1500);
    EXPECT_EQ(p.app.Circuit.Liste_Piste.back(), piste);

    p.Clic(3000, 1000);
    EXPECT_EQ(p.s.Pointeur.NumNoeud, 3u);
    p.Clic(3000, 1000, D, Ctrl);
    EXPECT_EQ(p.s.Pointeur.NumNoeud, 2u) << "the new last node is dragged";
    p.Bouge(2500, 2500);
    EXPECT_EQ(p.Noeuds(*piste), (Noeuds{{1000, 1000}, {2500, 2500}}));
    p.Clic(2500, 2500, D, Shift);
    EXPECT_EQ(p.Action(), A::Pointeur);
    EXPECT_TRUE(p.app.Circuit.Liste_Piste.empty());
    EXPECT_TRUE(p.app.DocumentModifie);
    EXPECT_TRUE(p.dessin.fantomes.empty());
    EXPECT_TRUE(p.app.Vue.ImageFraiche);
    ASSERT_TRUE(p.Undo());
    ASSERT_EQ(p.app.Circuit.Liste_Piste.size(), 1u);
    EXPECT_EQ(p.Noeuds(*p.app.Circuit.Liste_Piste[0]), (Noeuds{{1000, 1000}, {2000, 1500}, {3000, 1000}}));
}

// A right click on a dragged end turns the component end for end: the end
// under the pointer keeps following it; a second click turns it back.
TEST(ModePointeur, AnEndDragSwapsTheEndsAtEachRightClick)
{
    Pointeur p;
    auto strap = p.Strap(1000, 1000, 2000, 1000);
    p.s.Placer.Placement.ExtremiteInversee = true;
    p.Clic(2000, 1000);
    ASSERT_EQ(p.Action(), A::BougerPastille2);
    EXPECT_FALSE(p.s.Placer.Placement.ExtremiteInversee);
    EXPECT_EQ(p.dessin.prises, (std::vector<std::string>{"compo"}));
    const auto ends = [&] { return std::vector<int16_t>{strap->X, strap->Y, strap->X2, strap->Y2}; };
    p.Bouge(2500, 1000);
    EXPECT_EQ(ends(), (std::vector<int16_t>{1000, 1000, 2500, 1000}));
    p.Clic(2500, 1000, D);
    p.Bouge(2600, 1100);
    EXPECT_EQ(ends(), (std::vector<int16_t>{2600, 1100, 1000, 1000}));
    p.Clic(2600, 1100, D);
    p.Bouge(2700, 1200);
    EXPECT_EQ(ends(), (std::vector<int16_t>{1000, 1000, 2700, 1200}));
    EXPECT_FALSE(p.s.Placer.Placement.ExtremiteInversee);
}

// The width box is read as a track width at every move, of both track drags.
TEST(ModePointeur, TheWidthBoxGivesAWidthOfNineToAThousand)
{
    for (const auto& [texte, largeur] : {std::pair{"5", 9}, {"1500", 499}, {"75", 75}})
        for (const int x : {1000, 1500}) {
            Pointeur p;
            auto piste = p.Piste_({{1000, 1000}, {2000, 1000}});
            p.Clic(x, 1000);
            p.dessin.panneauPointeur.MR_Largeur = texte;
            p.Bouge(x, 1200);
            EXPECT_EQ(piste->Largeur, largeur) << texte << " " << x;
        }
}

// A move or turn that would carry a point beyond 16 bits is not made; the
// track and its ghost stay as they were.
TEST(ModePointeur, AMoveOrTurnBeyondSixteenBitsIsRefused)
{
    using Noeuds = std::vector<std::pair<int16_t, int16_t>>;
    Pointeur p;
    auto piste = p.Piste_({{-30000, 0}, {30000, 0}});
    p.Clic(29900, 0);
    ASSERT_EQ(p.Action(), A::DeplacerPiste);
    p.Bouge(29950, 0);
    p.Bouge(0, 0);
    EXPECT_EQ(p.Noeuds(*piste), (Noeuds{{-29950, 0}, {30050, 0}}));
    p.Clic(29950, 0, D);
    EXPECT_EQ(p.Noeuds(*piste), (Noeuds{{-29950, 0}, {30050, 0}}));
    EXPECT_EQ(p.dessin.fantomes, (std::map<std::string, int>{{"piste(-29950,0)(30050,0)", 1}}));
    p.Bouge(29900, 0);
    EXPECT_EQ(p.Noeuds(*piste), (Noeuds{{-30000, 0}, {30000, 0}}));
}

// Each of the six drags is one undo step: picked, moved, turned and dropped,
// the object ends its list; undo puts back its copy from before the pick, redo
// the very object. The pick is the drag's only full redraw, and the drop
// leaves no ghost behind.
TEST(ModePointeur, EachDragIsOneUndoStepWithOneFullRedraw)
{
    const struct {
        const char* nom;
        int16_t x, y;
        std::string_view action;
    } cas[] = {
        {"track", 1500, 1000, A::DeplacerPiste},    {"node", 2000, 1000, A::BougerNoeud},
        {"component", 5000, 5000, A::DeplacerComposant}, {"end 1", 7000, 7000, A::BougerPastille1},
        {"end 2", 7400, 7000, A::BougerPastille2},  {"text", 9000, 9000, A::DeplacerTexteCuivre},
    };
    for (const auto& c : cas)
        for (const bool bouger : {true, false}) {
            const std::string nom = std::string(c.nom) + (bouger ? "" : " without a move");
            Pointeur p;
            p.Piste_({{1000, 1000}, {2000, 1000}});
            p.Compo(5000, 5000);
            p.Strap(7000, 7000, 7400, 7000);
            p.Texte(9000, 9000);
            p.Piste_({{0, 20000}, {100, 20000}});
            p.Compo(20000, 0);
            p.Texte(20000, 100);
            p.Clic(c.x, c.y);
            ASSERT_EQ(p.Action(), c.action) << nom;
            EXPECT_FALSE(p.s.UndoPermis()) << nom;
            const bool piste = c.action == A::DeplacerPiste || c.action == A::BougerNoeud;
            const bool texte = c.action == A::DeplacerTexteCuivre;
            const void* deplace = piste ? static_cast<const void*>(&p.Pist())
                                  : texte ? static_cast<const void*>(&p.Txt())
                                          : static_cast<const void*>(&p.CompoFlottant());
            if (bouger) {
                p.Bouge(c.x + 300, c.y + 200);
                p.Clic(c.x + 300, c.y + 200, D);
                p.Bouge(c.x + 400, c.y + 200);
            }
            p.Clic(c.x + 400, c.y + 200);
            EXPECT_EQ(p.Action(), A::Pointeur) << nom;
            EXPECT_EQ(p.dessin.redessins, 1) << nom;
            EXPECT_TRUE(p.dessin.fantomes.empty()) << nom;
            EXPECT_EQ(p.dessin.copies.size(), 1u) << nom;
            EXPECT_TRUE(p.app.DocumentModifie) << nom;

            const EtatCircuit& ci = p.app.Circuit;
            const auto dernier = [&] {
                return piste ? static_cast<const void*>(ci.Liste_Piste.back().get())
                       : texte ? static_cast<const void*>(ci.Liste_TexteCuivre.back().get())
                               : static_cast<const void*>(ci.Liste_Composant.back().get());
            };
            const auto nombre = [&] { return ci.Liste_Piste.size() + ci.Liste_Composant.size() + ci.Liste_TexteCuivre.size(); };
            EXPECT_EQ(dernier(), deplace) << nom;
            ASSERT_TRUE(p.Undo()) << nom;
            EXPECT_EQ(nombre(), 7u) << nom;
            EXPECT_NE(dernier(), deplace) << nom;
            ASSERT_TRUE(p.Undo()) << nom;
            EXPECT_EQ(nombre(), 7u) << nom;
            EXPECT_EQ(dernier(), deplace) << nom << ": the very object again";
        }
}

// A stretchable component dragged whole turns its ends about their midpoint,
// summed in 32 bits and rounded half to even, and ignores the angle box; at a
// move the midpoint comes to the pointer.
TEST(ModePointeur, AStretchableComponentTurnsAboutItsRoundedMidpoint)
{
    Pointeur p;
    auto strap = p.Strap(31000, 0, 31767, 0);
    p.Clic(31384, 0, D);
    ASSERT_EQ(p.Action(), A::DeplacerComposant);
    EXPECT_EQ(p.dessin.prises, (std::vector<std::string>{"compo entier"}));
    p.dessin.panneauPointeur.MR_Angle = "45";
    p.Clic(31384, 0, D);
    const auto ends = [&] { return std::vector<int16_t>{strap->X, strap->Y, strap->X2, strap->Y2}; };
    EXPECT_EQ(ends(), (std::vector<int16_t>{31384, -384, 31384, 383}));
    EXPECT_EQ(strap->angle, 0);
    EXPECT_EQ(std::pair(p.souris.PointRefX, p.souris.PointRefY), std::pair(int16_t{31384}, int16_t{0}));
    p.Bouge(1000, 2000);
    EXPECT_EQ(ends(), (std::vector<int16_t>{1000, 1616, 1000, 2383}));
}

// Shift alone opens the property dialog of the object chosen by the button,
// the object staying in its list at its place: the undo sets then hold its
// copy as it was and the object itself, an undo puts the copy back. Ctrl or
// Alt with Shift pick the object up instead, and an empty board opens
// nothing. The board: a track from (1000,1000) to (3000,1000), a component
// exactly at (2000,1000) on it, a copper text at (2000,5000), a strap whose
// end 1 lies at (8000,8000).
TEST(ModePointeur, ShiftOpensThePropertyDialogOfTheObjectByButton)
{
    const struct {
        const char* nom;
        int x, y;
        int16_t bouton, touches;
        const char* dialogue;  // "" when none opens
        std::string_view action;  // the action left under way
    } cas[] = {
        {"left within the tolerance of the track, over a component", 2000, 1000, BoutonsSouris::Gauche, Shift,
         "piste", A::Pointeur},
        {"right button on the track: the nearest component", 1500, 1000, D, Shift, "compo", A::Pointeur},
        {"left far from the track: the nearest text", 2000, 4500, BoutonsSouris::Gauche, Shift, "texte",
         A::Pointeur},
        {"left on a strap's end: the strap whole", 8000, 8000, BoutonsSouris::Gauche, Shift, "compo", A::Pointeur},
        {"Ctrl+Shift picks the track up", 2000, 1000, BoutonsSouris::Gauche, Ctrl | Shift, "", A::DeplacerPiste},
        {"Alt+Shift picks the track up", 2000, 1000, BoutonsSouris::Gauche, Alt | Shift, "", A::DeplacerPiste},
    };
    for (const auto& c : cas) {
        Pointeur p;
        auto piste = p.Piste_({{1000, 1000}, {3000, 1000}});
        auto compo = p.Compo(2000, 1000, true);
        auto texte = p.Texte(2000, 5000);
        auto strap = p.Strap(8000, 8000, 9000, 8000);
        p.app.Circuit.Liste_CompoAncien.push_back(std::make_shared<Composant>());
        p.dessin.modifierDansDialogue = true;
        const int redessinsAvant = p.dessin.redessins;
        p.Clic(c.x, c.y, c.bouton, c.touches);

        SCOPED_TRACE(c.nom);
        EXPECT_EQ(p.Action(), c.action);
        if (std::string(c.dialogue).empty()) {
            EXPECT_TRUE(p.dessin.dialogues.empty());
            continue;
        }
        ASSERT_EQ(p.dessin.dialogues.size(), 1u);
        const auto& dialogue = p.dessin.dialogues[0];
        EXPECT_EQ(dialogue.quoi, c.dialogue);
        EXPECT_TRUE(dialogue.selectionne) << "drawn in the selection colours while open";
        EXPECT_EQ(dialogue.redessinsAvant, redessinsAvant + 1);
        EXPECT_EQ(p.dessin.redessins, redessinsAvant + 2);
        EXPECT_GE(p.dessin.explications, 1);
        EXPECT_EQ(p.app.Circuit.Liste_Piste, (Liste<Piste>{piste}));
        EXPECT_EQ(p.app.Circuit.Liste_Composant, (Liste<Composant>{compo, strap})) << "the list order is kept";
        EXPECT_EQ(p.app.Circuit.Liste_TexteCuivre, (Liste<TexteCuivre>{texte}));
        const EtatCircuit& ci = p.app.Circuit;
        const std::string quoi = c.dialogue;
        const std::size_t pistes = quoi == "piste", compos = quoi == "compo", textes = quoi == "texte";
        EXPECT_FALSE(pistes ? piste->Selected : textes ? texte->Selected : ci.Liste_CompoNouveau.at(0)->Selected);
        if (compos && ci.Liste_CompoNouveau[0] == compo) {
            EXPECT_TRUE(ci.Liste_CompoAncien.at(0)->Selected) << "the component was selected before";
        }
        EXPECT_EQ(ci.Liste_PisteAncien.size(), pistes);
        EXPECT_EQ(ci.Liste_PisteNouveau.size(), pistes);
        EXPECT_EQ(ci.Liste_CompoAncien.size(), compos) << "the earlier undo step is lost";
        EXPECT_EQ(ci.Liste_CompoNouveau.size(), compos);
        EXPECT_EQ(ci.Liste_TxtCUAncien.size(), textes);
        EXPECT_EQ(ci.Liste_TxtCUNouveau.size(), textes);
        const int16_t faceApres = pistes ? piste->Face : textes ? texte->Face : ci.Liste_CompoNouveau[0]->Face;
        if (pistes) {
            EXPECT_EQ(ci.Liste_PisteNouveau[0], piste);
        }
        if (textes) {
            EXPECT_EQ(ci.Liste_TxtCUNouveau[0], texte);
        }

        ASSERT_TRUE(p.Undo());
        const int16_t faceRendue = pistes ? p.app.Circuit.Liste_Piste.back()->Face
                                 : textes ? p.app.Circuit.Liste_TexteCuivre.back()->Face
                                          : p.app.Circuit.Liste_Composant.back()->Face;
        EXPECT_EQ(faceRendue, faceApres - 1) << "the undo gives the object as it was before the dialog";
    }
}

TEST(ModePointeur, ShiftOnAnEmptyBoardOpensNothing)
{
    for (const int16_t bouton : {BoutonsSouris::Gauche, D}) {
        Pointeur p;
        p.app.Circuit.Liste_CompoAncien.push_back(std::make_shared<Composant>());
        p.Clic(500, 500, bouton, Shift);
        EXPECT_TRUE(p.dessin.dialogues.empty());
        EXPECT_EQ(p.dessin.redessins, 0);
        EXPECT_EQ(p.dessin.explications, 1);
        EXPECT_EQ(p.app.Circuit.Liste_CompoAncien.size(), 1u) << "the undo sets are kept";
        EXPECT_EQ(p.Action(), A::Pointeur);
    }
}
