/*
 * Checks the display-preference helpers: the zoom slider's coefficient from a scale, reading a
 * confirmed grid step from the mil or mm box, the shortest text of a step, and the mapping of
 * swatch indexes onto CouleursCircuit. The step cases run as a parameterised suite, one named
 * instance per CasPas row.
 */
#include "core/editor/PrefAffichage.h"
#include "core/editor/TexteSimple.h"
#include "core/model/CouleursCircuit.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The coefficient is the scale in hundredths, truncated: 0.135 gives 13, and 0.1189 gives 11
// because adding 0.001 only brings it to 0.1199.
TEST(PrefAffichageTest, TheZoomSliderTruncatesTheScaleAfterAddingAThousandth)
{
    struct Cas {
        float echelle;
        int coef;
    };
    // 0.12f is a hair below 0.12: without the added 0.001 it would give 11.
    for (const Cas cas : {Cas{0.12f, 12}, Cas{0.06f, 6}, Cas{0.2f, 20}, Cas{0.125f, 12}, Cas{0.135f, 13},
                          Cas{0.1189f, 11}})
        EXPECT_EQ(CoefZoomSelonEchelle(cas.echelle), cas.coef) << cas.echelle;
}

// One step case: the dialog line, the lower bound in mil, the decimal separator, and the expected
// step in mil, or nullopt for a refusal.
struct CasPas {
    const char* cas;
    LignePas ligne;
    float borne;
    const char* separateur;
    std::optional<float> pas;
};

class PasConfirmeTest : public ::testing::TestWithParam<CasPas> {};

TEST_P(PasConfirmeTest, OnlyTheMarkedBoxIsReadAndOnlyInRange)
{
    const CasPas& cas = GetParam();
    const std::optional<float> pas = LirePasConfirme(cas.ligne, cas.borne, cas.separateur);
    ASSERT_EQ(pas.has_value(), cas.pas.has_value());
    if (pas) {
        EXPECT_FLOAT_EQ(*pas, *cas.pas);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lignes, PasConfirmeTest,
    ::testing::Values(
        CasPas{"mm box of the custom step", {"7", "2.54", false, true}, 1, ".", 100.0f},
        CasPas{"mm box with a decimal comma", {"7", "2,54", false, true}, 1, ",", 100.0f},
        CasPas{"mil box below the custom bound", {"0.5", "2.54", true, false}, 1, ".", std::nullopt},
        CasPas{"mil box at the custom bound", {"1", "", true, false}, 1, ".", 1.0f},
        CasPas{"mil box below the displayed-grid bound", {"5", "", true, false}, 10, ".", std::nullopt},
        CasPas{"mil box at the displayed-grid bound", {"10", "", true, false}, 10, ".", 10.0f},
        CasPas{"just below the top", {"9999.5", "", true, false}, 10, ".", 9999.5f},
        CasPas{"the top itself", {"10000", "", true, false}, 10, ".", std::nullopt},
        CasPas{"mm making exactly the top", {"", "254", false, true}, 1, ".", std::nullopt},
        CasPas{"not a number", {"abc", "", true, false}, 1, ".", std::nullopt},
        CasPas{"too large for a float", {"1e60", "", true, false}, 1, ".", std::nullopt},
        CasPas{"negative", {"-50", "", true, false}, 1, ".", std::nullopt},
        CasPas{"no box marked", {"50", "1.27", false, false}, 1, ".", std::nullopt}),
    [](const ::testing::TestParamInfo<CasPas>& info) {
        // gtest names may hold only letters, digits and underscores, so every other character
        // becomes '_'; the cast keeps negative char values away from isalnum.
        std::string nom = info.param.cas;
        for (char& c : nom)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return nom;
    });

TEST(PrefAffichageTest, StepsShowTheShortestTextOfTheirFloat)
{
    // 100 mil shows as 2.54 mm with either separator, and whole values drop their decimal part.
    EXPECT_EQ(TexteSimple(PasEnMm(100.0f), '.'), "2.54");
    EXPECT_EQ(TexteSimple(PasEnMm(100.0f), ','), "2,54");
    EXPECT_EQ(TexteSimple(100.0f, '.'), "100");
    EXPECT_EQ(TexteSimple(9999.5f, ','), "9999,5");
    // A step typed as 1 mm shows 1 mm again, not the digits of its mil.
    const std::optional<float> unMm = LirePasConfirme({"", "1", false, true}, 1, ".");
    ASSERT_TRUE(unMm);
    EXPECT_EQ(TexteSimple(PasEnMm(*unMm), '.'), "1");
    // The stored step stays in mil as 39.37008, so only converting it back gives the typed 1.
    EXPECT_EQ(TexteSimple(*unMm, '.'), "39.37008");
}

TEST(PrefAffichageTest, SwatchesMapToTheSharedColours)
{
    CouleursCircuit couleurs;
    // Each swatch gets 1000 plus its index, so every checked field names its swatch: five per
    // colour array in turn, then single colours from index 20.
    for (int i = 0; i < NombreNuances; ++i)
        CouleurNuance(couleurs, i) = 1000 + i;
    EXPECT_EQ(couleurs.CouleursNormal[0], 1000);
    EXPECT_EQ(couleurs.CouleursNormal[4], 1004);
    EXPECT_EQ(couleurs.CouleursSelection[2], 1007);
    EXPECT_EQ(couleurs.CouleursImprCouleur[0], 1010);
    EXPECT_EQ(couleurs.CouleursImprNB[4], 1019);
    EXPECT_EQ(couleurs.CouleurFond, 1020);
    EXPECT_EQ(couleurs.CouleurBord, 1021);
    EXPECT_EQ(couleurs.CouleurMarges, 1022);
    EXPECT_EQ(couleurs.CouleurHorsZone, 1023);
    EXPECT_EQ(couleurs.CouleurTexteLayers, 1024);
    EXPECT_EQ(couleurs.CouleurGrille, 1025);
}

} // namespace
