/*
 * Checks the capacitor macro, which turns the capacitance inputs into two plate tracks that match
 * except for their face, or into error lines and no track at all. Initiales gives the base inputs
 * that each test changes. VerifierPlaques checks a result with two plates. The tests cover a
 * turned plate, a square plate from a ratio, millimetre input, refused inputs and the fixed
 * material choices.
 */
#include "core/macros/MacroCondensateur.h"
#include "core/macros/NoeudsAttendus.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The page's first values: 1.6 mm, epoxy, C 1 pF, width 1000 mil.
EntreesCondensateur Initiales() { return {.C = 1, .X = 1000, .Rapport = 1}; }

// Asserts there is no error and there are exactly two tracks. It then checks that track i lies on
// face i + 1, and that both tracks have the given width and the same node list.
void VerifierPlaques(const ResultatMacro& r, int largeur, const Noeuds& noeuds)
{
    // An assertion rather than an expectation, so a refused input stops here before Pistes is
    // indexed.
    ASSERT_EQ(r.Erreurs, "");
    ASSERT_EQ(r.Pistes.size(), 2u);
    for (int face = 1; face <= 2; ++face) {
        // Faces count from 1 and indexes from 0, so face 1 reads Pistes[0].
        const Piste& p = r.Pistes[static_cast<size_t>(face - 1)];
        EXPECT_EQ(p.Face, face);
        EXPECT_EQ(p.Largeur, largeur);
        EXPECT_EQ(NoeudsDe(p), noeuds) << "face " << face;
    }
}

} // namespace

// The nodes first trace two sides of the outline, (-497, 25) to (-497, -25) to (497, -25). They
// then zigzag across the full length, stepping y by 5 from -20 to 25, and end by running down the
// right side to the start corner (497, -25).
TEST(MacroCondensateur, LongPlateIsTurnedAfterItsNodesAreBuilt)
{
    // Y = 56.068 mil against X = 1000: built 56.068 wide and 1000 long
    // (w 6, a 25, b 497), then x and y exchanged.
    VerifierPlaques(MacroCondensateur(Initiales(), MessagesEssai), 6,
                    {{-497, 25}, {-497, -25}, {497, -25}, {497, -20}, {-497, -20}, {-497, -15},
                     {497, -15}, {497, -10},  {-497, -10}, {-497, -5}, {497, -5},   {497, 0},
                     {-497, 0},  {-497, 5},   {497, 5},    {497, 10},  {-497, 10},  {-497, 15},
                     {497, 15},  {497, 20},   {-497, 20},  {-497, 25}, {497, 25},   {497, -25}});
}

TEST(MacroCondensateur, SquarePlateFromARatio)
{
    EntreesCondensateur e = Initiales();
    // With LargeurDonnee cleared, X is no longer the width, and Rapport (1 here) sets the shape of
    // the plate.
    e.LargeurDonnee = false;
    const ResultatMacro r = MacroCondensateur(e, MessagesEssai);
    // X = Y = 236.79 mil, w = 24, strokes (212.79) / 10 apart.
    VerifierPlaques(r, 24,
                    {{106, -106}, {-106, -106}, {-106, 106}, {-85, 106}, {-85, -106}, {-64, -106},
                     {-64, 106},  {-43, 106},   {-43, -106}, {-21, -106}, {-21, 106}, {0, 106},
                     {0, -106},   {21, -106},   {21, 106},   {43, 106},   {43, -106}, {64, -106},
                     {64, 106},   {85, 106},    {85, -106},  {106, -106}, {106, 106}, {-106, 106}});
}

TEST(MacroCondensateur, MillimetresWithATypedThickness)
{
    EntreesCondensateur e = Initiales();
    e.Mm = true;
    // Choice 3 reads EpaisseurAutre, and the refused-input test shows that this choice with that
    // field left at 0 gives E<négatif>.
    e.Epaisseur = 3;
    e.EpaisseurAutre = 1.6;
    e.C = 10;
    // 25.4 mm is 1000 mil, the same width as in the mil tests.
    e.X = 25.4;
    const ResultatMacro r = MacroCondensateur(e, MessagesEssai);
    ASSERT_EQ(r.Erreurs, "");
    const Noeuds n = NoeudsDe(r.Pistes[0]);
    EXPECT_EQ(r.Pistes[0].Largeur, 101);
    // The half length comes out as (1000 - 101) / 2, in the same way that b = 497 = (1000 - 6) / 2
    // in the first test.
    ASSERT_EQ(n.size(), 24u);
    // a = 449.5 goes to the even 450.
    EXPECT_EQ(n[0], (std::pair<int, int>{450, -230}));
    EXPECT_EQ(n[1], (std::pair<int, int>{-450, -230}));
    EXPECT_EQ(n[2], (std::pair<int, int>{-450, 230}));
    EXPECT_EQ(n.back(), (std::pair<int, int>{-450, 230}));
}

TEST(MacroCondensateur, RefusedInputsGiveTheirLines)
{
    struct Cas {
        const char* nom;
        void (*changer)(EntreesCondensateur&);
        const char* erreurs;
    };
    // Each case starts from Initiales and changes only a few fields. The error lines appear in the
    // fixed order E, P, C, X.
    const Cas cas[] = {
        {"area above 0.0625 m2", [](EntreesCondensateur& e) { e.C = 2000; }, "C<trop grand>\r\n"},
        {"Y above 10000 mil", [](EntreesCondensateur& e) { e.C = 600; }, "C<trop grand>\r\n"},
        // A = 0.05 m²: a ratio of 4 makes X 17600 mil, one of 0.25 makes Y so.
        {"X from a ratio", [](EntreesCondensateur& e) { e.C = 1382; e.LargeurDonnee = false; e.Rapport = 4; },
         "C<trop grand>\r\n"},
        {"Y from a ratio", [](EntreesCondensateur& e) { e.C = 1382; e.LargeurDonnee = false; e.Rapport = 0.25; },
         "C<trop grand>\r\n"},
        {"thickness and permittivity 0",
         [](EntreesCondensateur& e) { e.Epaisseur = 3; e.Permittivite = 3; },
         "E<négatif>\r\nP<négatif>\r\n"},
        {"every typed value", [](EntreesCondensateur& e) { e.Epaisseur = 3; e.Permittivite = 3; e.C = 0; e.X = -1; },
         "E<négatif>\r\nP<négatif>\r\nC<négatif>\r\nX<négatif>\r\n"},
        {"ratio not positive", [](EntreesCondensateur& e) { e.LargeurDonnee = false; e.Rapport = 0; e.X = -1; },
         "X/Y<négatif>\r\n"},
        // A given width has no bound of its own; its nodes must still fit
        // the board's 16-bit coordinates.
        {"width beyond 16 bits", [](EntreesCondensateur& e) { e.X = 70000; }, "C<trop grand>\r\n"},
        {"infinite width", [](EntreesCondensateur& e) { e.X = HUGE_VAL; }, "C<trop grand>\r\n"},
    };
    for (const Cas& c : cas) {
        EntreesCondensateur e = Initiales();
        c.changer(e);
        const ResultatMacro r = MacroCondensateur(e, MessagesEssai);
        EXPECT_EQ(r.Erreurs, c.erreurs) << c.nom;
        // A refused input gives no track at all, not even one plate.
        EXPECT_TRUE(r.Pistes.empty()) << c.nom;
    }
}

TEST(MacroCondensateur, FixedChoicesIgnoreTheirFields)
{
    // Teflon and the chip card: the typed fields are not read.
    EntreesCondensateur e = Initiales();
    // Choice 2 selects fixed values, so the typed -1 fields, which would otherwise be refused,
    // never get read.
    e.Epaisseur = 2;
    e.Permittivite = 2;
    e.EpaisseurAutre = -1;
    e.PermittiviteAutre = -1;
    e.LargeurDonnee = false;
    const ResultatMacro r = MacroCondensateur(e, MessagesEssai);
    ASSERT_EQ(r.Erreurs, "");
    // A = 0.8 / (2.1 x 8846.4) m², X = Y = sqrt(A) x 1000 / 0.0254 mil.
    const double cote = std::sqrt(0.8 / (2.1 * 8846.4)) * 1000 / 0.0254;
    // The width is the side divided by 10, plus 1, then truncated: about 258.36 mil gives 26.836,
    // which becomes 26.
    EXPECT_EQ(r.Pistes[0].Largeur, static_cast<int>(cote / 10 + 1));
}
