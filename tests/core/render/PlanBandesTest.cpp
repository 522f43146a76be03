/*
 * PlanBandes cuts a drawing of a given width and height, placed at a page position, into bands the
 * size of the screen. The tests check each band's size and offsets, the empty band left when the
 * sizes divide exactly, and the ErreurRendu raised with the key RenduPageHorsLimites for sizes or
 * positions a page cannot hold.
 */
#include "core/render/ErreurRendu.h"
#include "core/render/ImpressionBandes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PlanBandes, LastColumnAndRowTakeTheRemainder)
{
    // 100 x 50 at (7, 9) through a 37 x 23 screen: columns 37, 37, 26; rows 23, 23, 4.
    const PlanBandes plan(TailleEcran{37, 23}, 100, 50, 7, 9);
    // 100 / 37 and 50 / 23 each round up to 3.
    ASSERT_EQ(plan.Colonnes(), 3);
    ASSERT_EQ(plan.Rangees(), 3);
    struct Attendu {
        int32_t i, j, largeur, hauteur, dx, dyn, dyf, pageX, pageY;
    };
    // Band (i, j) has DX = -37 i, DYn = -23 j, PageX = 7 + 37 i and PageY = 9 + 23 j. DYf is the
    // band's height minus the rows left from 23 j: 23 - 50 = -27, 23 - 27 = -4 and 4 - 4 = 0.
    for (const Attendu a : {Attendu{0, 0, 37, 23, 0, 0, -27, 7, 9}, Attendu{1, 1, 37, 23, -37, -23, -4, 44, 32},
                            Attendu{2, 2, 26, 4, -74, -46, 0, 81, 55}, Attendu{2, 0, 26, 23, -74, 0, -27, 81, 9}}) {
        SCOPED_TRACE(std::to_string(a.i) + "," + std::to_string(a.j));
        const Bande b = plan.BandeDe(a.i, a.j);
        EXPECT_EQ(b.Largeur, a.largeur);
        EXPECT_EQ(b.Hauteur, a.hauteur);
        EXPECT_EQ(b.DX, a.dx);
        EXPECT_EQ(b.DYn, a.dyn);
        EXPECT_EQ(b.DYf, a.dyf);
        EXPECT_EQ(b.PageX, a.pageX);
        EXPECT_EQ(b.PageY, a.pageY);
    }
    // A point at drawing row y drawn at DYf + H' - 1 - y in a band turned
    // upside down lands on page row y, like one drawn at y + DYn.
    for (int32_t j = 0; j < plan.Rangees(); ++j) {
        const Bande b = plan.BandeDe(0, j);
        for (int32_t y = -j * 23; y < b.Hauteur - j * 23; ++y) {
            // DYf equals Hauteur - 50 - DYn, so Hauteur - 1 - (DYf + 49 - Y) reduces to Y + DYn
            // for any drawing row Y.
            const int32_t rangeeRetournee = b.DYf + 50 - 1 - (y + j * 23);
            EXPECT_EQ(b.Hauteur - 1 - rangeeRetournee, y + j * 23 + b.DYn);
        }
    }
}

TEST(PlanBandes, ExactMultipleLeavesAnEmptyLastBand)
{
    // 200 / 40 and 140 / 35 divide exactly, yet a further band of width or height 0 is still
    // counted.
    const PlanBandes plan(TailleEcran{40, 35}, 200, 140, 0, 0);
    EXPECT_EQ(plan.Colonnes(), 6);
    EXPECT_EQ(plan.BandeDe(5, 0).Largeur, 0);
    EXPECT_EQ(plan.BandeDe(0, 4).Hauteur, 0);
}

TEST(PlanBandes, RefusesWhatAPageCannotHold)
{
    struct Cas {
        TailleEcran ecran;
        int32_t largeur, posX;
    };
    // The cases are a screen 0 wide, 40000 columns through a 1-pixel screen, page positions at the
    // two far ends, and a negative width.
    for (const Cas cas : {Cas{{0, 23}, 100, 0}, Cas{{1, 23}, 40000, 0}, Cas{{37, 23}, 100, 16'777'200},
                          Cas{{37, 23}, 100, -16'777'300}, Cas{{37, 23}, -1, 0}}) {
        try {
            PlanBandes(cas.ecran, cas.largeur, 50, cas.posX, 0);
            // Reaching this line means the constructor accepted the case.
            ADD_FAILURE() << cas.ecran.Largeur << " " << cas.largeur << " " << cas.posX;
        } catch (const ErreurRendu& erreur) {
            EXPECT_EQ(erreur.Cle.cle, "RenduPageHorsLimites");
        }
    }
    // 32767 bands each way through a 1 × 1 screen is still accepted.
    EXPECT_NO_THROW(PlanBandes(TailleEcran{1, 1}, 32767, 32767, 0, 0)) << "16-bit band counts";
}

} // namespace
