/*
 * Checks MolettesCoef, which holds a per-mille coefficient in CoefCourant, where 1000 is shown as
 * 100.0%, and moves it through four wheels, together with the helpers that print and preview that
 * value. Step buttons and drags change the value only when the result stays within 100 to 10000,
 * and a refused step leaves it untouched. A drag turns a wheel one step per 8 pixels. Each wheel
 * keeps its last mouse height in DernierY and its leftover pixels in Cumul. DoubleCliquer resets
 * the value, TexteCoefPast formats it with a chosen decimal separator, and CerclesApercuCoef lays
 * out the preview circles.
 */
#include "core/editor/ApercuCoefPast.h"
#include "core/editor/BoutonsSouris.h"
#include "core/editor/MolettesCoef.h"
#include "core/editor/TexteCoefPast.h"

#include <gtest/gtest.h>

namespace {

// Wheel indices as the cases use them: index 0 steps by 1000, 1 by 100, 2 by 10 and 3 by 1, so
// 1000 up on wheel 0 gives 2000.
constexpr int Img1000 = 0, Img100 = 1, Img10 = 2, Img1 = 3;

} // namespace

TEST(MolettesCoef, StepButtonsAreRefusedWholeAtTheLimits)
{
    // Each case starts at depart, presses one wheel's up or down button and expects apres; an
    // unchanged value means the step was refused whole, as 9950 plus 100 would pass 10000 and
    // stays 9950 while plus 10 gives 9960.
    const struct {
        int16_t depart;
        int molette;
        bool monter;
        int16_t apres;
    } cas[] = {
        {1000, Img1000, true, 2000}, {1000, Img1, false, 999}, {10000, Img1, true, 10000},
        {100, Img1, false, 100}, {9950, Img1000, true, 9950}, {9950, Img100, true, 9950},
        {9950, Img10, true, 9960}, {9999, Img1, true, 10000}, {1099, Img1000, false, 1099},
        {1100, Img1000, false, 100},
        {50, Img1, true, 50}, {50, Img1000, true, 1050},  // from outside the range only a landing inside counts
    };
    for (const auto& c : cas) {
        MolettesCoef m;
        m.CoefCourant = c.depart;
        // Bouton returns true in each case where the value changed and false where the step was
        // refused.
        EXPECT_EQ(m.Bouton(c.molette, c.monter), c.apres != c.depart);
        EXPECT_EQ(m.CoefCourant, c.apres) << c.depart << " wheel " << c.molette << (c.monter ? " up" : " down");
    }
}

TEST(MolettesCoef, DoubleClickGoesBackTo100Percent)
{
    for (int16_t depart : {100, 999, 1000, 10000, 50}) {
        MolettesCoef m;
        m.CoefCourant = depart;
        // The reset to 1000 holds from any start, even 50 below the range.
        m.DoubleCliquer();
        EXPECT_EQ(m.CoefCourant, 1000) << depart;
        EXPECT_EQ(TexteCoefPast(m.CoefCourant, '.'), "100.0%");
    }
}

TEST(MolettesCoef, DragTurnsEightPixelsAStepKeepingTheRemainderWithItsSign)
{
    MolettesCoef m;
    m.DeplacerMolette(Img10, 0, 100);  // no button: only the height is taken
    EXPECT_EQ(m.DernierY[Img10], 100);
    EXPECT_EQ(m.CoefCourant, 1000);

    // From 100 to 80 is 20 pixels up: two steps of 10 use 16 pixels and the other 4 stay in Cumul,
    // so 1000 becomes 1020.
    EXPECT_TRUE(m.DeplacerMolette(Img10, BoutonsSouris::Gauche, 80));  // 20 up
    EXPECT_EQ(m.CoefCourant, 1020);
    EXPECT_EQ(m.Cumul[Img10], 4);
    // 84.4 is rounded to 84, which is 4 pixels down; these cancel the 4 kept up, so Cumul returns
    // to 0 and no step is taken.
    EXPECT_TRUE(m.DeplacerMolette(Img10, BoutonsSouris::Gauche, 84.4));  // 4 down, rounded: no step
    EXPECT_EQ(m.CoefCourant, 1020);
    EXPECT_EQ(m.Cumul[Img10], 0);

    MolettesCoef bas;
    bas.DernierY[Img10] = 80;
    bas.DeplacerMolette(Img10, BoutonsSouris::Gauche, 100);  // 20 down
    // A downward drag keeps a negative remainder: 20 down gives two steps of 10, from 1000 to 980,
    // with -4 left.
    EXPECT_EQ(bas.CoefCourant, 980);
    EXPECT_EQ(bas.Cumul[Img10], -4);

    // Another button held with the left one: no turn, only the height.
    bas.DeplacerMolette(Img10, BoutonsSouris::Gauche | BoutonsSouris::Droit, 0);
    EXPECT_EQ(bas.CoefCourant, 980);
    EXPECT_EQ(bas.DernierY[Img10], 0);
    EXPECT_EQ(bas.Cumul[Img10], -4);
    // Each wheel keeps its own height.
    EXPECT_EQ(bas.DernierY[Img1], 0);
}

TEST(MolettesCoef, DragStepsBeyondTheRangeAreLost)
{
    MolettesCoef m;
    m.CoefCourant = 9990;
    m.DernierY[Img1] = 1000;
    EXPECT_FALSE(m.DeplacerMolette(Img1, BoutonsSouris::Gauche, 900));  // 12 steps up: 10002 refused
    EXPECT_EQ(m.CoefCourant, 9990);
    EXPECT_EQ(m.Cumul[Img1], 4);  // the pixels are taken all the same

    // A fast drag far beyond the picture: several thousand per mille at once.
    m.DernierY[Img1000] = 0;
    // Even a drag worth thousands of steps at once is refused whole, and the value is not moved to
    // the limit.
    EXPECT_FALSE(m.DeplacerMolette(Img1000, BoutonsSouris::Gauche, 1e9));
    EXPECT_EQ(m.CoefCourant, 9990);
    m.CoefCourant = 100;
    m.DernierY[Img1] = 0;
    EXPECT_FALSE(m.DeplacerMolette(Img1, BoutonsSouris::Gauche, 12));  // 4 kept + 12 down: one step below the floor
    EXPECT_EQ(m.CoefCourant, 100);
}

TEST(MolettesCoef, PercentTextWithOneDecimal)
{
    const struct {
        int16_t coef;
        const char* texte;
    } cas[] = {{1000, "100,0%"}, {1250, "125,0%"}, {95, "9,5%"}, {100, "10,0%"}, {10000, "1000,0%"},
               {1, ",1%"}, {0, ",0%"}, {-15, "-1,5%"}};
    // The separator goes before the last digit of the per-mille value, with no leading zero, so 1
    // gives ,1% and -15 gives -1,5%.
    for (const auto& c : cas)
        EXPECT_EQ(TexteCoefPast(c.coef, ','), c.texte) << c.coef;
    for (const auto& [coef, texte] : {std::pair{100, "10.0%"}, {1000, "100.0%"}, {10000, "1000.0%"}})
        EXPECT_EQ(TexteCoefPast(static_cast<int16_t>(coef), '.'), texte) << coef;
}

TEST(MolettesCoef, PreviewDrawsSmallCoefficientsThreeTimesLarger)
{
    // Both calls pass the same 0.5f, 80 and 160; for 500 the second and fourth circles are three
    // times those for 2000, 20 becoming 60 and 6.5 becoming 19.5.
    const auto grand = CerclesApercuCoef(2000, 0.5f, 80, 160);
    EXPECT_DOUBLE_EQ(grand[0].Rayon, 40.0);
    EXPECT_DOUBLE_EQ(grand[0].Y, 60.0);
    EXPECT_DOUBLE_EQ(grand[1].Rayon, 20.0);
    EXPECT_DOUBLE_EQ(grand[1].Y, 140.0);
    EXPECT_DOUBLE_EQ(grand[2].Rayon, 13.0);
    EXPECT_EQ(grand[2].Couleur, 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(grand[3].Rayon, 6.5);
    EXPECT_DOUBLE_EQ(grand[3].X, 40.0);

    const auto petit = CerclesApercuCoef(500, 0.5f, 80, 160);
    EXPECT_DOUBLE_EQ(petit[0].Rayon, 30.0);
    EXPECT_EQ(petit[0].Couleur, 0u);
    EXPECT_DOUBLE_EQ(petit[1].Rayon, 60.0);
    EXPECT_DOUBLE_EQ(petit[1].Y, 120.0);
    EXPECT_DOUBLE_EQ(petit[3].Rayon, 19.5);
}
