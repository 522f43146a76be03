/*
 * Checks the resistance macro, which lays out one meander track inside a TX by TY rectangle.
 * Connexion picks one of four layouts, and Calcul 2 derives the size from the ratio q. Initiales
 * gives the base inputs, Seule extracts the single expected track, and Meandre builds the expected
 * zigzag of legs. The tests cover each layout, mode 2, the smallest target, millimetre input, and
 * the bounds of every field.
 */
#include "core/macros/MacroResistance.h"
#include "core/macros/NoeudsAttendus.h"

#include <gtest/gtest.h>

namespace {

// The page's first values: R 0.3, E 10, D 30, TX 700, TY 500, CU 35, mode 1,
// mil, face 1, on a new document's work area.
EntreesResistance Initiales(int16_t connexion = 1)
{
    // TailleX and TailleY equal a new document's work area (6700 by 4750) and act as upper bounds
    // for TX and TY.
    return {.R = 0.3, .E = 10, .D = 30, .TX = 700, .TY = 500, .q = 1.4, .CU = 35, .Connexion = connexion,
            .TailleX = 6700, .TailleY = 4750};
}

// Failures are recorded with expectations, not assertions. When there is no track it returns an
// empty Piste, so the caller's comparisons fail instead of indexing an empty vector.
Piste Seule(const ResultatMacro& r)
{
    EXPECT_EQ(r.Erreurs, "");
    EXPECT_EQ(r.Pistes.size(), 1u);
    return r.Pistes.empty() ? Piste{} : r.Pistes[0];
}

// Legs at xs, joined alternately at the bottom (y 0) and the top.
Noeuds Meandre(const std::vector<int>& xs, int ty)
{
    Noeuds n;
    for (size_t i = 0; i < xs.size(); ++i) {
        // i counts from 0, so legs 0, 2, ... rise from y 0 to ty and the others come back down.
        // For example, xs {0, 350, 700} with ty 500 gives (0,0), (0,500), (350,500), (350,0),
        // (700,0), (700,500).
        const bool impair = i % 2 == 0;
        n.emplace_back(xs[i], impair ? 0 : ty);
        n.emplace_back(xs[i], impair ? ty : 0);
    }
    return n;
}

} // namespace

TEST(MacroResistance, EachLayoutOnTheInitialValues)
{
    const std::vector<int> pas70{0, 70, 140, 210, 280, 350, 420, 490, 560, 630, 700};
    // Twelve legs over 700 mil are 700 / 11 ≈ 63.64 apart and rounded: 63.64 becomes 64, 127.27
    // becomes 127, and 190.91 becomes 191.
    const std::vector<int> pas64{0, 64, 127, 191, 255, 318, 382, 445, 509, 573, 636, 700};

    const Piste diagonale = Seule(MacroResistance(Initiales(1), MessagesEssai));
    EXPECT_EQ(diagonale.Largeur, 10);
    EXPECT_EQ(diagonale.Face, 1);
    EXPECT_EQ(NoeudsDe(diagonale), Meandre(pas70, 500));

    // With an even number of legs (12 here), the track ends at the bottom of the right side, on
    // the same side as its start.
    const Piste memeCote = Seule(MacroResistance(Initiales(2), MessagesEssai));
    EXPECT_EQ(memeCote.Largeur, 11);
    EXPECT_EQ(NoeudsDe(memeCote), Meandre(pas64, 500));
    EXPECT_EQ(NoeudsDe(memeCote).back(), (std::pair<int, int>{700, 0}));

    // Half first and last legs: from the middle of the left side to the
    // middle of the right side, n - 1 whole legs.
    const Piste centre = Seule(MacroResistance(Initiales(3), MessagesEssai));
    EXPECT_EQ(centre.Largeur, 10);
    Noeuds attendu = Meandre(pas64, 500);
    // Only the end nodes move, to half of TY, which is 250.
    attendu.front().second = 250;
    attendu.back().second = 250;
    EXPECT_EQ(NoeudsDe(centre), attendu);

    // 2n + 1 nodes; the inner legs stop at 500 - 64, the track comes back
    // along the right side and the top to end above its start.
    const Piste angle = Seule(MacroResistance(Initiales(4), MessagesEssai));
    EXPECT_EQ(angle.Largeur, 11);
    // This layout starts with a single node at the bottom-left corner, not with a whole leg.
    Noeuds coin{{0, 0}};
    // Only the inner legs 1 to 10 are built here, with 436 = 500 - 64. The outer legs come from
    // the closing path below.
    for (size_t i = 1; i + 1 < pas64.size(); ++i) {
        const bool pair = i % 2 == 1; // leg i + 1
        coin.emplace_back(pas64[i], pair ? 0 : 436);
        coin.emplace_back(pas64[i], pair ? 436 : 0);
    }
    for (const auto& n : Noeuds{{700, 0}, {700, 500}, {0, 500}, {0, 64}})
        coin.push_back(n);
    EXPECT_EQ(NoeudsDe(angle), coin);
}

TEST(MacroResistance, ModeTwoChoosesTheSize)
{
    EntreesResistance e = Initiales(1);
    e.Calcul = 2;
    e.Face = 2;
    // Mode 2 ignores TX and TY and sizes the rectangle from q = 1.4: the last node (594, 424)
    // gives 594 / 424 ≈ 1.40.
    const Piste p = Seule(MacroResistance(e, MessagesEssai));
    EXPECT_EQ(p.Largeur, 10);
    EXPECT_EQ(p.Face, 2);
    ASSERT_EQ(p.Liste_Noeud.size(), 26u); // 13 legs
    EXPECT_EQ(NoeudsDe(p).back(), (std::pair<int, int>{594, 424}));
}

TEST(MacroResistance, SmallestTargetGivesTheLayoutsLeastLegs)
{
    EntreesResistance e = Initiales(1);
    e.R = 0.01;
    // A low target needs a short, wide track: three legs at width 108 in layout 1.
    const Piste trois = Seule(MacroResistance(e, MessagesEssai));
    EXPECT_EQ(trois.Largeur, 108);
    EXPECT_EQ(NoeudsDe(trois), Meandre({0, 350, 700}, 500));
    // Layout 2 ends on its starting side, so its least count is 2 legs, and the width drops to 84.
    e.Connexion = 2;
    const Piste deux = Seule(MacroResistance(e, MessagesEssai));
    EXPECT_EQ(deux.Largeur, 84);
    EXPECT_EQ(NoeudsDe(deux), Meandre({0, 700}, 500));
}

TEST(MacroResistance, MillimetresAreConvertedAfterThePositivityTests)
{
    EntreesResistance e = Initiales(1);
    e.Mm = true;
    // 0.254, 0.762, 17.78 and 12.7 mm are 10, 30, 700 and 500 mil, the same as Initiales, so the
    // nodes must match exactly.
    e.E = 0.254;
    e.D = 0.762;
    e.TX = 17.78;
    e.TY = 12.7;
    EXPECT_EQ(NoeudsDe(Seule(MacroResistance(e, MessagesEssai))), NoeudsDe(Seule(MacroResistance(Initiales(1), MessagesEssai))));
}

TEST(MacroResistance, BoundsAcceptedAndRefused)
{
    struct Cas {
        const char* nom;
        void (*changer)(EntreesResistance&);
        const char* erreurs; // nullptr: accepted
    };
    const Cas cas[] = {
        {"E and D at 2", [](EntreesResistance& e) { e.E = 2; e.D = 2; e.R = 0.5; }, nullptr},
        {"E and D at 1.99", [](EntreesResistance& e) { e.E = 1.99; e.D = 1.99; },
         "E<trop petit>\r\nD<trop petit>\r\n"},
        // At its upper bound too: 3 legs are both the least and the most.
        {"E at 500, D at 1000, R at the bound",
         [](EntreesResistance& e) {
             e.E = 500;
             e.D = 1000;
             e.TX = 2000;
             e.TY = 2000;
             // (3 × 2000 + 2000) / 500 = 16, so R = 0.0172 / 35 × 16 ≈ 0.00786.
             e.R = 0.0172 / 35 * (3 * 2000.0 + 2000) / 500;
         },
         nullptr},
        {"E above 500, D above 1000",
         [](EntreesResistance& e) { e.E = 500.5; e.D = 1000.5; e.TX = 4000; e.TY = 4000; },
         "E<trop grand>\r\nD<trop grand>\r\n"},
        {"E above a quarter of TY", [](EntreesResistance& e) { e.E = 130; }, "E<trop grand>\r\n"},
        {"TX and TY beyond the work area", [](EntreesResistance& e) { e.TX = 6701; e.TY = 4751; },
         "TX<trop grand>\r\nTY<trop grand>\r\n"},
        {"TX and TY at the work area", [](EntreesResistance& e) { e.TX = 6700; e.TY = 4750; e.R = 3; }, nullptr},
        {"ratio 0.1", [](EntreesResistance& e) { e.Calcul = 2; e.q = 0.1; }, nullptr},
        {"ratio 10", [](EntreesResistance& e) { e.Calcul = 2; e.q = 10; }, nullptr},
        {"ratio 0.09", [](EntreesResistance& e) { e.Calcul = 2; e.q = 0.09; }, "TX/TY<trop petit>\r\n"},
        {"ratio 10.1", [](EntreesResistance& e) { e.Calcul = 2; e.q = 10.1; }, "TX/TY<trop grand>\r\n"},
        // The range lines end without a line end.
        {"R above the range", [](EntreesResistance& e) { e.R = 0.5; }, "R<trop grand>"},
        {"R below the range", [](EntreesResistance& e) { e.R = 0.001; }, "R<trop petit>"},
        // Not range-tested in the same attempt.
        {"empty R, negative D", [](EntreesResistance& e) { e.R = 0; e.D = -3; }, "R<négatif>\r\nD<négatif>\r\n"},
        {"mode 2 reads the ratio, not TX and TY",
         [](EntreesResistance& e) { e.Calcul = 2; e.q = 0; e.TX = -1; e.TY = -1; e.CU = -35; },
         "CU<négatif>\r\nTX/TY<négatif>\r\n"},
        {"mode 1 reads TX and TY", [](EntreesResistance& e) { e.TX = 0; e.TY = -1; e.q = 0; },
         "TX<négatif>\r\nTY<négatif>\r\n"},
        // The size mode 2 chooses can leave the board's 16-bit range.
        {"mode 2 beyond 16 bits",
         [](EntreesResistance& e) { e.Calcul = 2; e.q = 10; e.TailleX = 32767; e.E = 500; e.D = 2; e.R = 0.2403; },
         "TX<trop grand>\r\n"},
    };
    for (const Cas& c : cas) {
        EntreesResistance e = Initiales(1);
        c.changer(e);
        const ResultatMacro r = MacroResistance(e, MessagesEssai);
        // A null erreurs means the case is accepted: no error and exactly one track. Otherwise the
        // exact error text and no track are expected.
        if (c.erreurs) {
            EXPECT_EQ(r.Erreurs, c.erreurs) << c.nom;
            EXPECT_TRUE(r.Pistes.empty()) << c.nom;
        } else {
            EXPECT_EQ(r.Erreurs, "") << c.nom;
            EXPECT_EQ(r.Pistes.size(), 1u) << c.nom;
        }
    }
}
