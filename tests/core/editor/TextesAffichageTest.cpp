/*
 * Checks the display texts of the editor. These are grid steps with their mil and millimetre
 * labels, decimals held between a least and a most count, and zoom factors. Layer and text labels
 * with their right-click cycles are covered too, as are general numbers at 15 significant digits.
 */
#include "core/editor/TexteDecimal.h"
#include "core/editor/TexteGeneral.h"
#include "core/editor/TextesAffichage.h"

#include <gtest/gtest.h>

namespace {

// One grid entry: its index, its step in mil and its expected label with ',' as separator.
struct CasGrille {
    int16_t index;
    float pas;
    const char* texte;
};

class GrilleTest : public ::testing::TestWithParam<CasGrille> {};

TEST_P(GrilleTest, StepAndLabelOfEveryEntry)
{
    const CasGrille& cas = GetParam();
    // 25.0f is the custom step; among the entries shown, only index 7 uses it.
    const std::optional<float> pas = PasGrilleSelonIndex(cas.index, 25.0f);
    ASSERT_TRUE(pas);
    EXPECT_FLOAT_EQ(*pas, cas.pas);
    EXPECT_EQ(TexteLabelGrille(cas.index, 25.0f, ','), cas.texte);
}

// Indexes 5 and 6 are metric: 1 mm is 1 / 0.0254 = 39.370079 mil, and their labels give
// millimetres first.
INSTANTIATE_TEST_SUITE_P(Entrees, GrilleTest,
                         ::testing::Values(CasGrille{0, 100.0f, " 100 mil (2,54 mm)"},
                                           CasGrille{1, 50.0f, " 50 mil (1,27 mm)"},
                                           CasGrille{2, 10.0f, " 10 mil (0,254 mm)"},
                                           CasGrille{3, 5.0f, " 5 mil (0,127 mm)"},
                                           CasGrille{4, 1.0f, " 1 mil (0,0254 mm)"},
                                           CasGrille{5, 39.370079f, " 1 mm (39,37 mil)"},
                                           CasGrille{6, 3.9370079f, " 0,1 mm (3,937 mil)"},
                                           CasGrille{7, 25.0f, " 25,0 mil (0,635 mm)"}));

TEST(TextesAffichage, CustomStepAndMenuCaptions)
{
    // The custom step keeps one or two decimals in mil and up to three in millimetres: 12.345 mil
    // shows 12,35, and 12.345 × 0.0254 = 0.31356 shows 0,314.
    EXPECT_EQ(TexteLabelGrille(7, 100.0f, '.'), " 100.0 mil (2.54 mm)");
    EXPECT_EQ(TexteLabelGrille(7, 12.345f, ','), " 12,35 mil (0,314 mm)");
    EXPECT_EQ(TexteMenuGrille(100.0f, ','), " 100,0 mil (2,54 mm)");
    EXPECT_EQ(TexteMenuGrille(25.0f, '.'), " 25.0 mil (0.635 mm)");
    EXPECT_EQ(TexteMenuGrille(1000.0f, '.'), " 1000.0 mil (25.4 mm)");
    // Only indexes 0 to 7 exist; any other gives no step and an empty label.
    EXPECT_FALSE(PasGrilleSelonIndex(8, 25.0f));
    EXPECT_FALSE(PasGrilleSelonIndex(-1, 25.0f));
    EXPECT_EQ(TexteLabelGrille(8, 25.0f, ','), "");
}

TEST(TextesAffichage, Decimals)
{
    // The two counts are the least and most decimals. Zeros beyond the least are dropped, and
    // -0.001 rounds to zero, shown without a sign.
    EXPECT_EQ(TexteDecimal(0.0, 1, 2, '.'), "0.0");
    EXPECT_EQ(TexteDecimal(2.5, 0, 3, ','), "2,5");
    EXPECT_EQ(TexteDecimal(3.0, 0, 3, ','), "3");
    EXPECT_EQ(TexteDecimal(-1.25, 1, 2, '.'), "-1.25");
    EXPECT_EQ(TexteDecimal(-0.001, 1, 2, '.'), "0.0");
    EXPECT_EQ(TexteDecimal(0.9999, 1, 2, '.'), "1.0");
}

TEST(TextesAffichage, ZoomLabels)
{
    // Indexes 0 to 3 zoom by 1, 2, 5 and 10; index 4 has no factor and an empty label.
    const std::pair<int16_t, const char*> cas[] = {{0, "Zoom X 1"}, {1, "Zoom X 2"}, {2, "Zoom X 5"}, {3, "Zoom X 10"}};
    for (const auto& [index, texte] : cas)
        EXPECT_EQ(TexteLabelZoom(index), texte);
    EXPECT_EQ(FacteurZoom(3), 10);
    EXPECT_FALSE(FacteurZoom(4));
    EXPECT_EQ(TexteLabelZoom(4), "");
}

TEST(TextesAffichage, LayerLabelsAndRightClickSteps)
{
    EXPECT_EQ(TexteLabelSolides(ChoixSolides::Tous), "SOL");
    EXPECT_EQ(TexteLabelSolides(ChoixSolides::Face1), "S1!");
    EXPECT_EQ(TexteLabelSolides(ChoixSolides::Face2), "S2!");
    EXPECT_EQ(TexteLabelTextes(ChoixTextes::RefValeur), "TXT");
    EXPECT_EQ(TexteLabelTextes(ChoixTextes::Ref), "Ref");
    EXPECT_EQ(TexteLabelTextes(ChoixTextes::Valeur), "Val");

    // Without the flag the choice moves forward through RefValeur, Ref, Valeur and round again;
    // with it, the choice moves backward.
    EXPECT_EQ(TextesSuivants(ChoixTextes::RefValeur, false), ChoixTextes::Ref);
    EXPECT_EQ(TextesSuivants(ChoixTextes::Ref, false), ChoixTextes::Valeur);
    EXPECT_EQ(TextesSuivants(ChoixTextes::Valeur, false), ChoixTextes::RefValeur);
    EXPECT_EQ(TextesSuivants(ChoixTextes::Ref, true), ChoixTextes::RefValeur);
    EXPECT_EQ(TextesSuivants(ChoixTextes::RefValeur, true), ChoixTextes::Valeur);
    EXPECT_EQ(SolidesSuivants(ChoixSolides::Tous, false), ChoixSolides::Face1);
    EXPECT_EQ(SolidesSuivants(ChoixSolides::Tous, true), ChoixSolides::Face2);
    EXPECT_EQ(SolidesSuivants(ChoixSolides::Face1, true), ChoixSolides::Tous);
}

} // namespace

TEST(TexteGeneralTest, FifteenSignificantDigitsWithTheSystemSeparator)
{
    struct Cas {
        double valeur;
        char separateur;
        const char* texte;
    };
    // 63 × 0.0254 carries a binary rounding error that 15 significant digits hide. -0.0 prints
    // without a sign, and 1e20 takes exponent form.
    const Cas cas[] = {
        {63 * 0.0254, '.', "1.6002"},   {63 * 0.0254, ',', "1,6002"}, {0.5, ',', "0,5"},
        {1500.0, '.', "1500"},          {-0.25, '.', "-0.25"},        {-0.0, '.', "0"},
        {1.0 / 3.0, '.', "0.333333333333333"}, {1e20, '.', "1e+20"},  {123456.0, ',', "123456"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TexteGeneral(c.valeur, c.separateur), c.texte) << c.valeur;
}
