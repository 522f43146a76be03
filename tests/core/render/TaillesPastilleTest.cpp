/*
 * Checks pad sizes from TaillesPastille on screen, in the three views and on the artwork. Half
 * sides round an exact half to even. Radii scale with the target factor and the component factor.
 * The artwork combines widening, artwork factor and component factor in a fixed order. The editor
 * margin is the long half side. Expected values come from tables and numbers worked out in the
 * messages.
 */
#include "core/render/TaillesPastille.h"

#include <gtest/gtest.h>

namespace {

// Builds a pad with only type, size and hole size set; the hole defaults to 26.
Pastille Pad(int16_t typ, int16_t calibre, int16_t calibreT = 26)
{
    return Pastille{.Typ = typ, .Calibre = calibre, .CalibreT = calibreT};
}

// One table row: the case label, pad type, size, component factor and the expected half width and
// half height.
struct CasDemiCotes {
    const char* cas;
    int16_t typ;
    int16_t calibre;
    int16_t coef;
    int64_t hw;
    int64_t hh;
};

} // namespace

TEST(TaillesPastille, HalfSidesRoundHalvesToEvenAndFollowTheSingleFactors)
{
    // The expected half sides come from the size alone, not from the 0.12 scale. A rectangle of 88
    // halves to 49.5 and 38.5, which round to 49 and 39. At factor 2000 a rectangle of 80 gives 90
    // and 70, twice the 45 and 35 it gives at 1000. Type 1, and codes 9 and -3, give zero half
    // sides.
    const CasDemiCotes table[] = {
        {"square 81: 40.5 goes to 40", 2, 81, 1000, 40, 40},
        {"square 83: 41.5 goes to 42", 3, 83, 1000, 42, 42},
        {"rectangle 88: 49.5 rounds down, 38.5 up", 4, 88, 1000, 49, 39},
        {"drilled rectangle 88", 5, 88, 1000, 49, 39},
        {"turned rectangle 88 exchanges them", 6, 88, 1000, 39, 49},
        {"turned drilled rectangle", 7, 88, 1000, 39, 49},
        {"factor 2000 doubles", 2, 60, 2000, 60, 60},
        {"rectangle at 2000", 4, 80, 2000, 90, 70},
        {"round pad has no sides", 1, 80, 1000, 0, 0},
        {"code above 7 is round", 9, 80, 1000, 0, 0},
        {"code below 0 is round", -3, 80, 1000, 0, 0},
    };
    for (const auto& c : table) {
        const TaillesPastille t = TaillesPastille::Ecran(Pad(c.typ, c.calibre), 0.12f, c.coef);
        EXPECT_EQ(t.DemiLargeur, c.hw) << c.cas;
        EXPECT_EQ(t.DemiHauteur, c.hh) << c.cas;
    }
    // The three views multiply by 1000 in place of the component's factor.
    const TaillesPastille vues = TaillesPastille::Vues(Pad(4, 88), 1);
    EXPECT_EQ(vues.DemiLargeur, 49);
    EXPECT_EQ(vues.DemiHauteur, 39);
    EXPECT_EQ(TaillesPastille::Vues(Pad(3, 81), 1).DemiLargeur, 40);
}

TEST(TaillesPastille, RadiiScaleWithTheTargetAndTheFactors)
{
    const TaillesPastille ecran = TaillesPastille::Ecran(Pad(1, 80, 30), 0.5f, 2000);
    // The pad is 80 doubled to 160, times 0.5 gives 80, so the radius is 40. The hole is 30
    // doubled to 60, times 0.5 gives 30, so 15. Vues uses 1000, which halves both to 20 and 7.5.
    EXPECT_DOUBLE_EQ(ecran.Rayon, 40.0) << "80 mil doubled is a diameter of 160 mil, 80 px at 0.5";
    EXPECT_DOUBLE_EQ(ecran.RayonTrou, 15.0) << "the hole doubles too";
    const TaillesPastille vues = TaillesPastille::Vues(Pad(1, 80, 30), 0.5f);
    EXPECT_DOUBLE_EQ(vues.Rayon, 20.0);
    EXPECT_DOUBLE_EQ(vues.RayonTrou, 7.5);
}

TEST(TaillesPastille, ArtworkWideningAndFactors)
{
    // Widening 40, artwork factor 1, component factor 2000, size 60.
    EXPECT_EQ(TaillesPastille::Typon(Pad(2, 60), 1, 40, 1, 2000).DemiLargeur, 80) << "round((120 + 40) / 2)";
    // The diameter is (60 + 40) × 2 = 200, so the radius is 100.
    EXPECT_DOUBLE_EQ(TaillesPastille::Typon(Pad(0, 60), 1, 40, 1, 2000).Rayon, 100)
        << "the widening is added to the diameter before the component's factor";
    // A rectangle gets half the widening on each half side, after the factors.
    const TaillesPastille rect = TaillesPastille::Typon(Pad(4, 80), 1, 40, 1, 1000);
    // A rectangle of 80 gives half sides 45 and 35 at 1000, and each gains 40 / 2.
    EXPECT_EQ(rect.DemiLargeur, 45 + 20);
    EXPECT_EQ(rect.DemiHauteur, 35 + 20);
    EXPECT_EQ(TaillesPastille::Typon(Pad(4, 88), 1, 0, 1, 1000).DemiLargeur, 49) << "single factor on the artwork too";

    // Artwork factor 0.5 with component factor 2000: the pad keeps its library
    // size, the hole (never multiplied by the artwork factor) doubles.
    const TaillesPastille moitie = TaillesPastille::Typon(Pad(3, 60, 30), 2, 0, 0.5, 2000);
    // Artwork factor 0.5 and component factor 2000 cancel, so 60 keeps half side 30.
    EXPECT_EQ(moitie.DemiLargeur, 30);
    EXPECT_DOUBLE_EQ(TaillesPastille::Typon(Pad(1, 60, 30), 2, 0, 0.5, 2000).Rayon, 60);
    EXPECT_DOUBLE_EQ(moitie.RayonTrou, 60);
    // At factor 1000 the hole gives 30, half the 60 it gave at 2000, and the widening of 40 adds
    // nothing.
    EXPECT_DOUBLE_EQ(TaillesPastille::Typon(Pad(1, 60, 30), 2, 40, 1, 1000).RayonTrou, 30) << "never widened";
}

TEST(TaillesPastille, EditorMarginIsTheLongHalfSide)
{
    // 80 gives 45 as in the rectangle above, and 88 gives 49. At factor 500, 22.5 rounds to even.
    EXPECT_EQ(MargePastilleEcran(80, 1000), 45);
    EXPECT_EQ(MargePastilleEcran(88, 1000), 49);
    EXPECT_EQ(MargePastilleEcran(80, 500), 22) << "22.5 goes to 22";
}
