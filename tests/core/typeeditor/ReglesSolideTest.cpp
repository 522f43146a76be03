/*
 * Checks the rules for editing one solid. DimensionnerSolide sets a size, PlacerSolide sets a
 * position, ChangerPrimitive switches the primitive and LireTailleSolide reads a size field. Each
 * rule keeps the sizes a primitive ties together consistent, and any result outside 16 bits gives
 * no solid.
 */
#include "core/typeeditor/ReglesSolide.h"

#include "support/TypeCompoEssai.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

namespace {

// The three sizes are compared as one tuple.
auto Tailles(const Solide& s) { return std::tuple(s.TX, s.TY, s.TZ); }

} // namespace

TEST(ReglesSolideTest, EachPrimitiveKeepsItsSizesConsistent)
{
    struct Cas {
        const char* nom;
        Solide avant;
        AxeSolide axe;
        int16_t valeur;
        std::tuple<int16_t, int16_t, int16_t> tailles;
        int16_t z;
    };
    // For example, a box with Z 100 and height 200 has its underside at 0. Setting the height to
    // 100 keeps that underside, so Z becomes 0 + 100 / 2 = 50. The standing cylinder's new height
    // 101 gives 50.5, which rounds to the even 50. In the odd torus, 49 × 2.5 = 122.5 becomes 122.
    const Cas cas[] = {
        {"box TZ keeps its underside", Corps(0, 0, 0, 100, 200, 200, 200, 0), AxeSolide::Z, 100, {200, 200, 100}, 50},
        {"box TX keeps the centre", Corps(0, 0, 0, 100, 200, 200, 200, 0), AxeSolide::X, 60, {60, 200, 200}, 100},
        {"lying cylinder diameter", Corps(1, 0, 0, 40, 300, 80, 80, 0), AxeSolide::Y, 120, {300, 120, 120}, 40},
        {"lying cylinder by Z", Corps(1, 0, 0, 40, 300, 80, 80, 0), AxeSolide::Z, 120, {300, 120, 120}, 60},
        {"standing cylinder diameter", Corps(2, 0, 0, 150, 80, 80, 300, 0), AxeSolide::X, 100, {100, 100, 300}, 150},
        {"standing cylinder height", Corps(2, 0, 0, 150, 80, 80, 300, 0), AxeSolide::Z, 101, {80, 80, 101}, 50},
        {"upright torus thinner ring", Corps(3, 0, 0, 50, 40, 100, 100, 0), AxeSolide::Y, 60, {24, 60, 60}, 30},
        {"upright torus 50 thick", Corps(3, 0, 0, 50, 40, 100, 100, 0), AxeSolide::X, 50, {50, 125, 125}, 50},
        {"upright torus 49 thick", Corps(3, 0, 0, 50, 40, 100, 100, 0), AxeSolide::X, 49, {49, 100, 100}, 50},
        {"upright torus by Z", Corps(3, 0, 0, 50, 40, 100, 100, 0), AxeSolide::Z, 60, {24, 60, 60}, 30},
        {"lying torus 50 thick", Corps(4, 0, 0, 20, 100, 100, 40, 0), AxeSolide::Z, 50, {125, 125, 50}, 25},
        {"lying torus 80 across", Corps(4, 0, 0, 20, 100, 100, 40, 0), AxeSolide::X, 80, {80, 80, 32}, 20},
        {"lying torus by Y", Corps(4, 0, 0, 20, 100, 100, 40, 0), AxeSolide::Y, 200, {200, 200, 40}, 20},
        {"cross", Corps(6, 0, 0, 0, 100, 100, 0, 0), AxeSolide::Y, 70, {70, 70, 0}, 0},
        {"disc thickness is no size", Corps(7, 0, 0, 0, 100, 100, 0, 0), AxeSolide::Z, 70, {100, 100, 0}, 0},
        {"odd torus 2.5 x 49 to even", Corps(3, 0, 0, 0, 10, 20, 20, 0), AxeSolide::X, 49, {49, 122, 122}, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The type-3 Y entry puts the underside back at the field's number, 5.
        const auto apres = DimensionnerSolide(c.avant, c.axe, c.valeur, 5);
        ASSERT_TRUE(apres);
        EXPECT_EQ(Tailles(*apres), c.tailles);
        // For the type-3 Y row the expected Z is 60 / 2 + 5 = 35, from the new height and the last
        // argument. Every other row uses its listed z.
        EXPECT_EQ(apres->Z, c.axe == AxeSolide::Y && c.avant.Typ == 3 ? std::get<2>(c.tailles) / 2 + 5 : c.z);
    }
}

TEST(ReglesSolideTest, TheUndersideSetsTheCentreHalfTheHeightAbove)
{
    const Solide boite = Corps(0, 0, 0, 50, 200, 200, 100, 0);
    // Z is taken as the underside: 50 + 100 / 2 = 100. On an exact half, the centre goes to the
    // even neighbour, as 75.5 and 74.5 show. X and Y set the centre directly.
    EXPECT_EQ(PlacerSolide(boite, AxeSolide::Z, 50)->Z, 100);
    EXPECT_EQ(PlacerSolide(Corps(0, 0, 0, 0, 10, 10, 151, 0), AxeSolide::Z, 0)->Z, 76);   // 75.5 to even
    EXPECT_EQ(PlacerSolide(Corps(0, 0, 0, 0, 10, 10, 149, 0), AxeSolide::Z, 0)->Z, 74);   // 74.5 to even
    EXPECT_EQ(PlacerSolide(boite, AxeSolide::X, -300)->X, -300);
    EXPECT_EQ(PlacerSolide(boite, AxeSolide::Y, 29999)->Y, 29999);
}

TEST(ReglesSolideTest, ASegmentIsEnteredByItsTwoEndPoints)
{
    struct Cas {
        int16_t premier;
        int16_t second;
        int16_t x;
        int16_t tx;
    };
    // The first end is placed with PlacerSolide and the second with DimensionnerSolide. X becomes
    // their midpoint, rounded to even, and TX becomes first minus second: 0 and 101 give X 50 and
    // TX -101.
    for (const Cas& c : {Cas{0, 100, 50, -100}, Cas{100, 0, 50, 100}, Cas{0, 101, 50, -101}, Cas{-100, 100, 0, -200}}) {
        SCOPED_TRACE(std::to_string(c.premier) + " to " + std::to_string(c.second));
        Solide segment = Corps(5, 0, 0, 0, 0, 0, 0, 0);
        segment = *PlacerSolide(segment, AxeSolide::X, c.premier);
        segment = *DimensionnerSolide(segment, AxeSolide::X, c.second, 0);
        EXPECT_EQ(std::tuple(segment.X, segment.TX), std::tuple(c.x, c.tx));
    }
    // Each end moves alone; the other keeps its place (up to the rounding of
    // the centre).
    Solide segment = Corps(5, 0, 0, 0, 0, -400, 0, 0);
    segment.Y = 100;
    const auto haut = PlacerSolide(segment, AxeSolide::Y, 500);
    ASSERT_TRUE(haut);
    EXPECT_EQ(std::tuple(haut->Y, haut->TY), std::tuple(400, 200));
    const auto bas = DimensionnerSolide(segment, AxeSolide::Y, 0, 0);
    ASSERT_TRUE(bas);
    EXPECT_EQ(std::tuple(bas->Y, bas->TY), std::tuple(-50, -100));
}

TEST(ReglesSolideTest, ChoosingAPrimitiveAdaptsItsSizes)
{
    struct Cas {
        Solide avant;
        int16_t typ;
        std::tuple<int16_t, int16_t, int16_t> tailles;
    };
    // Each row shows what the sizes become. A cross or a disc gets TZ 0, and a cross copies TX
    // into TY. A lying torus takes TX = TY at least 2.5 times its TZ (50 gives 125), and a segment
    // keeps all three sizes.
    const Cas cas[] = {
        {Corps(0, 0, 0, 0, 200, 100, 50, 0), 6, {200, 200, 0}},
        {Corps(6, 0, 0, 0, 200, 200, 0, 0), 0, {200, 200, 200}},
        {Corps(0, 0, 0, 0, 100, 60, 40, 0), 4, {100, 100, 40}},
        {Corps(0, 0, 0, 0, 100, 60, 50, 0), 4, {125, 125, 50}},
        {Corps(0, 0, 0, 0, 100, 60, 40, 0), 1, {100, 40, 40}},
        {Corps(0, 0, 0, 0, 100, 60, 40, 0), 2, {100, 100, 40}},
        {Corps(0, 0, 0, 0, 60, 60, 100, 0), 3, {40, 100, 100}},
        {Corps(0, 0, 0, 0, 30, 200, 100, 0), 3, {30, 100, 100}},
        {Corps(0, 0, 0, 0, 100, 60, 40, 0), 5, {100, 60, 40}},
        {Corps(2, 0, 0, 0, 80, 80, 300, 0), 7, {80, 80, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.avant.Typ) + " to " + std::to_string(c.typ));
        const auto apres = ChangerPrimitive(c.avant, c.typ);
        ASSERT_TRUE(apres);
        EXPECT_EQ(apres->Typ, c.typ);
        EXPECT_EQ(Tailles(*apres), c.tailles);
    }
}

TEST(ReglesSolideTest, AResultBeyondSixteenBitsIsRefused)
{
    // The ends of this segment are 15000 and 45000, so the second is already outside 16 bits.
    const Solide segment = Corps(5, 30000, 0, 0, -30000, 0, 0, 0);
    const struct {
        const char* nom;
        std::optional<Solide> resultat;
    } cas[] = {
        {"upright torus 2.5 x 13107",
         DimensionnerSolide(Corps(3, 0, 0, 0, 1, 20000, 20000, 0), AxeSolide::X, 13107, 0)},
        {"lying torus 2.5 x 13200", DimensionnerSolide(Corps(4, 0, 0, 0, 100, 100, 40, 0), AxeSolide::Z, 13200, 0)},
        {"underside of a tall body", PlacerSolide(Corps(0, 0, 0, 0, 10, 10, 29998, 0), AxeSolide::Z, 29000)},
        {"underside kept above a higher body",
         DimensionnerSolide(Corps(0, 0, 0, 29000, 10, 10, 10, 0), AxeSolide::Z, 29999, 0)},
        {"segment end past the range", PlacerSolide(segment, AxeSolide::X, 29999)},
        {"segment length past the range", DimensionnerSolide(segment, AxeSolide::X, -29999, 0)},
        {"lying torus chosen on a thick box", ChangerPrimitive(Corps(0, 0, 0, 0, 10, 10, 14000, 0), 4)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_FALSE(c.resultat);
    }
    // Just under the limit the call succeeds: 13106 × 2.5 = 32765.
    EXPECT_TRUE(DimensionnerSolide(Corps(4, 0, 0, 0, 100, 100, 40, 0), AxeSolide::Z, 13106, 0));
}

TEST(ReglesSolideTest, SizeFieldsReadSignedOnlyForASegment)
{
    // Only a segment keeps the sign, since its sizes are differences between its ends. Other
    // primitives drop it, and -30000 for a box gives 100.
    EXPECT_EQ(LireTailleSolide(Corps(5, 0, 0, 0, 0, 0, 0, 0), "-90"), -90);
    EXPECT_EQ(LireTailleSolide(Corps(0, 0, 0, 0, 0, 0, 0, 0), "-90"), 90);
    EXPECT_EQ(LireTailleSolide(Corps(0, 0, 0, 0, 0, 0, 0, 0), "-30000"), 100);
}
