#include "core/macros/MacroInductance.h"
#include "core/macros/NoeudsAttendus.h"

#include <gtest/gtest.h>

namespace {

// The page's first values: L 4 µH, Rmax 0.5 ohm, E 10 mil, D 30 mil, CU 35 µm.
EntreesInductance Initiales() { return {.L = 4, .Rmax = 0.5, .E = 10, .D = 30, .CU = 35}; }

} // namespace

TEST(MacroInductance, InitialValuesGrowGapThenWidthToTheTarget)
{
    const ResultatMacro r = MacroInductance(Initiales(), MessagesEssai);
    ASSERT_EQ(r.Erreurs, "");
    ASSERT_EQ(r.Pistes.size(), 1u);
    EXPECT_NEAR(r.Inductance, 3.97686004509856, 1e-12);
    EXPECT_NEAR(r.Resistance, 0.121874285714286, 1e-13);
    const Piste& p = r.Pistes[0];
    EXPECT_EQ(p.Largeur, 19);
    EXPECT_EQ(p.Face, 1);
    // The half width 9.5 goes to the even 10.
    EXPECT_EQ(NoeudsDe(p), (Noeuds{{-10, 0},     {-10, 68},    {68, 68},     {68, -68},    {-68, -68},
                                   {-68, 126},   {126, 126},   {126, -126},  {-126, -126}, {-126, 184},
                                   {184, 184},   {184, -184},  {-184, -184}, {-184, 242},  {242, 242},
                                   {242, -242},  {-242, -242}, {-242, 0}}));
}

TEST(MacroInductance, MillimetresRoundToWholeMilFirst)
{
    EntreesInductance mm = Initiales();
    mm.Mm = true;
    mm.E = 0.25; // 9.84 mil
    mm.D = 0.76; // 29.92 mil
    mm.Face = 2;
    const ResultatMacro r = MacroInductance(mm, MessagesEssai);
    const ResultatMacro mil = MacroInductance(Initiales(), MessagesEssai);
    ASSERT_EQ(r.Erreurs, "");
    EXPECT_EQ(r.Pistes[0].Face, 2);
    EXPECT_EQ(r.Pistes[0].Largeur, mil.Pistes[0].Largeur);
    EXPECT_EQ(NoeudsDe(r.Pistes[0]), NoeudsDe(mil.Pistes[0]));
}

TEST(MacroInductance, ResistanceLimitWidensTheTrackOverPasses)
{
    // Pass 1 ends at n 8, E 11, D 31, R 0.5411: E = floor(11 x 0.5411 / 0.5)
    // = 11 and D back to 30; pass 2 reaches the same spiral; pass 3 starts
    // from E 12, cannot grow, and keeps R 0.4973.
    EntreesInductance e = Initiales();
    e.L = 16;
    const ResultatMacro r = MacroInductance(e, MessagesEssai);
    ASSERT_EQ(r.Erreurs, "");
    EXPECT_NEAR(r.Resistance, 0.4973, 1e-4);
    EXPECT_EQ(r.Pistes[0].Largeur, 12);
    // 4n + 2 nodes; turns 42 mil apart centre to centre.
    ASSERT_EQ(r.Pistes[0].Liste_Noeud.size(), 34u);
    EXPECT_EQ(NoeudsDe(r.Pistes[0]).front(), (std::pair<int, int>{-6, 0}));
    EXPECT_EQ(NoeudsDe(r.Pistes[0])[1], (std::pair<int, int>{-6, 48}));
    EXPECT_EQ(NoeudsDe(r.Pistes[0]).back(), (std::pair<int, int>{-342, 0}));
}

TEST(MacroInductance, RefusedInputsGiveTheirLines)
{
    struct Cas {
        const char* nom;
        EntreesInductance entrees;
        const char* erreurs;
    };
    const Cas cas[] = {
        {"below one turn", {.L = 0.1, .Rmax = 0.5, .E = 10, .D = 30, .CU = 35}, "L<trop petit>\r\n"},
        {"21 turns or more", {.L = 200, .Rmax = 0.5, .E = 10, .D = 30, .CU = 35}, "L<trop grand>\r\n"},
        {"growth never reaches it", {.L = 100, .Rmax = 5, .E = 100, .D = 300, .CU = 35}, "L <trop petit>\r\n"},
        {"negative width, no copper",
         {.L = 4, .Rmax = 0.5, .E = -1, .D = 30, .CU = 0},
         "E<négatif>\r\nCU<négatif>\r\n"},
        {"every field", {}, "E<négatif>\r\nD<négatif>\r\nL<négatif>\r\nCU<négatif>\r\nRmax<négatif>\r\n"},
        // Spirals wider than 10000 mil across, whatever else went wrong.
        {"too wide", {.L = 100000, .Rmax = 1000, .E = 400, .D = 400, .CU = 35}, "L<trop grand>\r\nL <trop grand>\r\n"},
        // A width under 0.0127 mm is 0 mil: no resistance, no track.
        {"0 mil after mm", {.L = 3.4, .Rmax = 0.5, .E = 0.01, .D = 0.76, .CU = 35, .Mm = true}, "E<trop petit>\r\n"},
        // Under half a mil, never grown: the track would be 0 wide.
        {"width rounds to 0", {.L = 0.09, .Rmax = 100, .E = 0.4, .D = 30, .CU = 35}, "E<trop petit>\r\n"},
    };
    for (const Cas& c : cas) {
        const ResultatMacro r = MacroInductance(c.entrees, MessagesEssai);
        EXPECT_EQ(r.Erreurs, c.erreurs) << c.nom;
        EXPECT_TRUE(r.Pistes.empty()) << c.nom;
    }
}

TEST(MacroInductance, UnreachableResistanceEndsWithATurnOrGrowthError)
{
    struct Cas {
        double Rmax, CU;
        const char* erreurs;
    };
    const Cas cas[] = {
        // The first pass widens the track so much that one turn overshoots.
        {0.001, 35, "L<trop petit>\r\n"},
        // A growth error on a later pass names both limits.
        {0.05, 5, "L <trop petit> / Rmax <trop petit>\r\n"},
    };
    for (const Cas& c : cas) {
        EntreesInductance e = Initiales();
        e.Rmax = c.Rmax;
        e.CU = c.CU;
        const ResultatMacro r = MacroInductance(e, MessagesEssai);
        EXPECT_EQ(r.Erreurs, c.erreurs) << c.Rmax;
        EXPECT_TRUE(r.Pistes.empty());
    }
}
