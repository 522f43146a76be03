/*
 * Checks the operations that shift or mirror a whole component type. DeplacerTypeCompo moves every
 * pad, lead and solid by one step along an axis, and InverserTypeCompo mirrors them across an
 * axis. Fixed cases on a four-element sample type check exact coordinates and angles. Boundary
 * cases check that any result outside the 16-bit range makes the call return false and leaves the
 * type as it was. Seeded random types then check that a move followed by its opposite, and two
 * mirrors in a row, give back the starting values.
 */
#include "core/model/TypeCompo.h"
#include "core/typeeditor/DeplacerTypeCompo.h"
#include "support/TypeCompoEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <tuple>

namespace {

// Only the fields gathered here are compared, so a field an operation changes but that is not
// listed would go unnoticed. Grouping them in a tuple lets one EXPECT_EQ compare and print a whole
// element.
auto Champs(const Pastille& p) { return std::tuple(p.X, p.Y, p.Typ, p.Calibre, p.CalibreT); }
auto Champs(const Patte& p) { return std::tuple(p.X, p.Y, p.Z, p.NumPastille); }
auto Champs(const Solide& s)
{
    return std::tuple(s.Typ, s.X, s.Y, s.Z, s.TX, s.TY, s.TZ, s.angle, s.Couleur3D);
}

template <class Element>
void AttendreMemes(const std::vector<Element>& obtenus, const std::vector<Element>& attendus)
{
    // The assertion only leaves this helper, but it stops it before the loop indexes past the end
    // of the shorter list.
    ASSERT_EQ(obtenus.size(), attendus.size());
    for (size_t i = 0; i < obtenus.size(); ++i)
        EXPECT_EQ(Champs(obtenus[i]), Champs(attendus[i])) << "element " << i;
}

// Lists are compared element by element in order, so an operation that reorders elements fails
// even when the same values are present.
void AttendreMemeType(const TypeCompo& obtenu, const TypeCompo& attendu)
{
    AttendreMemes(obtenu.Liste_Pastille, attendu.Liste_Pastille);
    AttendreMemes(obtenu.Liste_Patte, attendu.Liste_Patte);
    AttendreMemes(obtenu.Liste_Solide, attendu.Liste_Solide);
}

// A drilled pad with its lead, a box turned by 30 degrees and a red segment.
TypeCompo TypeEssai()
{
    // The argument order is taken from the expected elements below. AddPastille takes X, Y, Typ,
    // Calibre, CalibreT; AddPatte takes X, Y, Z, NumPastille. AddSolide takes X, Y, Z, TX, TY, TZ,
    // angle, Typ, colour, so the two solids are a type-0 box and a type-5 segment.
    TypeCompo type;
    type.AddPastille(100, -50, 1, 80, 26);
    type.AddPatte(100, 200, 30, 1);
    type.AddSolide(0, 0, 100, 400, 200, 150, 30, 0, 0);
    type.AddSolide(40, 10, 20, 200, 50, 6, 0, 5, 255);
    return type;
}

// One fixed-case row: a name for the trace, the operation to run, and the four elements expected
// afterwards, in TypeEssai's order.
struct Commande {
    const char* nom;
    std::function<bool(TypeCompo&)> faire;
    Pastille pastille;  // X, Y
    Patte patte;        // X, Y, Z
    Solide boite;       // X, Y, Z, angle
    Solide segment;     // X, Y, Z, TX, TY, angle
};

// P, L, B and S fill in the fields that TypeEssai gives each element, so each row only has to
// state the coordinates the operation changes.
Pastille P(int16_t x, int16_t y)
{
    Pastille p;
    p.X = x;
    p.Y = y;
    p.Typ = 1;
    p.Calibre = 80;
    p.CalibreT = 26;
    return p;
}

Patte L(int16_t x, int16_t y, int16_t z)
{
    Patte p;
    p.X = x;
    p.Y = y;
    p.Z = z;
    p.NumPastille = 1;
    return p;
}

Solide B(int16_t x, int16_t y, int16_t z, int16_t angle) { return Corps(0, x, y, z, 400, 200, 150, angle); }

Solide S(int16_t x, int16_t y, int16_t z, int16_t tx, int16_t ty)
{
    Solide s = Corps(5, x, y, z, tx, ty, 6, 0);
    s.Couleur3D = 255;
    return s;
}

TEST(DeplacerTypeCompo, EveryCommandChangesItsCoordinatesAndNothingElse)
{
    // Each step is 50. For example "X -" takes the pad from 100 to 50, the box from 0 to -50 and
    // the segment from 40 to -10. A mirror negates a segment's TX or TY but not a box's, which
    // stays 400 × 200.
    const Commande commandes[] = {
        {"X -", [](TypeCompo& t) { return DeplacerTypeCompo(t, Axe::X, -50); }, P(50, -50), L(50, 200, 30),
         B(-50, 0, 100, 30), S(-10, 10, 20, 200, 50)},
        {"X +", [](TypeCompo& t) { return DeplacerTypeCompo(t, Axe::X, 50); }, P(150, -50), L(150, 200, 30),
         B(50, 0, 100, 30), S(90, 10, 20, 200, 50)},
        {"Y -", [](TypeCompo& t) { return DeplacerTypeCompo(t, Axe::Y, -50); }, P(100, -100), L(100, 150, 30),
         B(0, -50, 100, 30), S(40, -40, 20, 200, 50)},
        {"Y +", [](TypeCompo& t) { return DeplacerTypeCompo(t, Axe::Y, 50); }, P(100, 0), L(100, 250, 30),
         B(0, 50, 100, 30), S(40, 60, 20, 200, 50)},
        // Pads have no height: Z moves leave them.
        {"Z -", [](TypeCompo& t) { return DeplacerTypeCompo(t, Axe::Z, -50); }, P(100, -50), L(100, 200, -20),
         B(0, 0, 50, 30), S(40, 10, -30, 200, 50)},
        {"Z +", [](TypeCompo& t) { return DeplacerTypeCompo(t, Axe::Z, 50); }, P(100, -50), L(100, 200, 80),
         B(0, 0, 150, 30), S(40, 10, 70, 200, 50)},
        // Across the X axis: Y and a segment's TY negated, angles 360 - a.
        {"Inverser", [](TypeCompo& t) { return InverserTypeCompo(t, Axe::Y); }, P(100, 50), L(100, -200, 30),
         B(0, 0, 100, 330), S(40, -10, 20, 200, -50)},
        {"Inverser2", [](TypeCompo& t) { return InverserTypeCompo(t, Axe::X); }, P(-100, -50), L(-100, 200, 30),
         B(0, 0, 100, 330), S(-40, 10, 20, -200, 50)},
    };
    for (const Commande& c : commandes) {
        SCOPED_TRACE(c.nom);
        // A fresh sample for every row, so each expectation is measured from TypeEssai and not
        // from the previous row's result.
        TypeCompo type = TypeEssai();
        // An operation that refuses the sample ends the whole test, since its expected values
        // could not be checked.
        ASSERT_TRUE(c.faire(type));
        TypeCompo attendu;
        attendu.Liste_Pastille = {c.pastille};
        attendu.Liste_Patte = {c.patte};
        attendu.Liste_Solide = {c.boite, c.segment};
        AttendreMemeType(type, attendu);
    }
}

// The cases show the mirrored angle is 360 - a, with only a result of exactly 360 folded to 0.
// There is no wider reduction: -30 gives 390 and 390 gives -30.
TEST(DeplacerTypeCompo, AMirrorTurnsAnAngleIntoItsComplementAndFoldsOnly360)
{
    struct Cas {
        int16_t avant;
        int16_t apres;
    };
    // -32407 is the lowest angle whose mirror still fits in 16 bits: 360 + 32407 = 32767. The next
    // one down is refused in the test below.
    const Cas cas[] = {{0, 0},     {30, 330},   {359, 1},         {360, 0},
                       {-30, 390}, {390, -30},  {-32407, 32767}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.avant);
        TypeCompo type;
        type.AddSolide(0, 0, 0, 10, 10, 10, c.avant, 0, 0);
        ASSERT_TRUE(InverserTypeCompo(type, Axe::X));
        EXPECT_EQ(type.Liste_Solide[0].angle, c.apres);
    }
}

TEST(DeplacerTypeCompo, AResultOutsideTheSixteenBitRangeIsRefusedAndChangesNothing)
{
    struct Cas {
        const char* nom;
        std::function<void(TypeCompo&)> preparer;
        std::function<bool(TypeCompo&)> faire;
    };
    // Each preparation puts one value just past what the operation can reach. For example 32750 +
    // 50 = 32800 and -32720 - 50 = -32770; negating -32768 would give 32768; and the angle -32408
    // would mirror to 32768.
    const Cas cas[] = {
        {"pad X + 50", [](TypeCompo& t) { t.Liste_Pastille[0].X = 32750; },
         [](TypeCompo& t) { return DeplacerTypeCompo(t, Axe::X, 50); }},
        {"pad Y - 50", [](TypeCompo& t) { t.Liste_Pastille[0].Y = -32720; },
         [](TypeCompo& t) { return DeplacerTypeCompo(t, Axe::Y, -50); }},
        {"lead Z - 50", [](TypeCompo& t) { t.Liste_Patte[0].Z = -32740; },
         [](TypeCompo& t) { return DeplacerTypeCompo(t, Axe::Z, -50); }},
        {"last solid Z + 50", [](TypeCompo& t) { t.Liste_Solide[1].Z = 32767; },
         [](TypeCompo& t) { return DeplacerTypeCompo(t, Axe::Z, 50); }},
        {"pad Y -32768 mirrored", [](TypeCompo& t) { t.Liste_Pastille[0].Y = -32768; },
         [](TypeCompo& t) { return InverserTypeCompo(t, Axe::Y); }},
        {"lead X -32768 mirrored", [](TypeCompo& t) { t.Liste_Patte[0].X = -32768; },
         [](TypeCompo& t) { return InverserTypeCompo(t, Axe::X); }},
        {"solid Y -32768 mirrored", [](TypeCompo& t) { t.Liste_Solide[0].Y = -32768; },
         [](TypeCompo& t) { return InverserTypeCompo(t, Axe::Y); }},
        {"segment TX -32768 mirrored", [](TypeCompo& t) { t.Liste_Solide[1].TX = -32768; },
         [](TypeCompo& t) { return InverserTypeCompo(t, Axe::X); }},
        {"angle -32408 mirrored", [](TypeCompo& t) { t.Liste_Solide[1].angle = -32408; },
         [](TypeCompo& t) { return InverserTypeCompo(t, Axe::Y); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TypeCompo type = TypeEssai();
        c.preparer(type);
        // The copy taken before the call shows the refusal is all or nothing. In the "last solid"
        // case the pad, the lead and the first solid could have moved, yet none of them may
        // change.
        const TypeCompo avant = type;
        EXPECT_FALSE(c.faire(type));
        AttendreMemeType(type, avant);
    }
    // Sizes of other primitives are no vector: -32768 there mirrors fine.
    TypeCompo boite = TypeEssai();
    // A box's TX is not negated by a mirror, unlike a segment's, so the extreme value stays and
    // the call succeeds.
    boite.Liste_Solide[0].TX = -32768;
    EXPECT_TRUE(InverserTypeCompo(boite, Axe::X));
    EXPECT_EQ(boite.Liste_Solide[0].TX, -32768);
}

// Types of random elements over the whole 16-bit range, a few angles of 360
// among them.
class TypesAuHasard {
public:
    // Each call builds a type with 0 to 4 pads, 0 to 4 leads and 0 to 4 solids. The 24-bit mask
    // keeps the colour between 0 and 0xFFFFFF.
    TypeCompo Suivant()
    {
        TypeCompo type;
        std::uniform_int_distribution<int> nombre(0, 4);
        for (int i = nombre(hasard_); i > 0; --i)
            type.AddPastille(Valeur(), Valeur(), Petit(), Valeur(), Valeur());
        for (int i = nombre(hasard_); i > 0; --i)
            type.AddPatte(Valeur(), Valeur(), Valeur(), Petit());
        for (int i = nombre(hasard_); i > 0; --i)
            type.AddSolide(Valeur(), Valeur(), Valeur(), Valeur(), Valeur(), Valeur(), Angle(), Petit(),
                           static_cast<int32_t>(hasard_() & 0xFFFFFF));
        return type;
    }

private:
    // With probability 1/4 the value is in [32707, 32767], because bord / 2 lies in [-30, 30].
    // With probability 1/4 it is in [-32768, -32708], and otherwise it is uniform over the full
    // range. A step of 50 from within 60 of a limit overflows for some draws and not for others.
    int16_t Valeur()
    {
        // Values near the limits often, so that refusals are met too.
        std::uniform_int_distribution<int> choix(0, 3);
        std::uniform_int_distribution<int> tout(-32768, 32767);
        std::uniform_int_distribution<int> bord(-60, 60);
        const int c = choix(hasard_);
        if (c == 0)
            return static_cast<int16_t>(32767 - bord(hasard_) / 2 - 30);
        if (c == 1)
            return static_cast<int16_t>(-32768 + bord(hasard_) / 2 + 30);
        return static_cast<int16_t>(tout(hasard_));
    }
    // Small values used for pad shapes, solid primitives and lead pad numbers.
    int16_t Petit() { return static_cast<int16_t>(std::uniform_int_distribution<int>(0, 7)(hasard_)); }
    // One angle in ten is exactly 360, to exercise the fold to 0 in the round trips.
    int16_t Angle()
    {
        if (std::uniform_int_distribution<int>(0, 9)(hasard_) == 0)
            return 360;
        return static_cast<int16_t>(std::uniform_int_distribution<int>(-32768, 32767)(hasard_));
    }

    // The fixed seed gives the same sequence of types on every run with the same standard library.
    std::mt19937 hasard_{20261215};
};

TEST(DeplacerTypeCompo, TwoMirrorsAcrossOneAxisGiveBackEveryValue)
{
    TypesAuHasard types;
    for (int essai = 0; essai < 500; ++essai) {
        const TypeCompo origine = types.Suivant();
        for (Axe axe : {Axe::X, Axe::Y}) {
            SCOPED_TRACE(essai);
            TypeCompo type = origine;
            // When the first mirror is refused, the type must be unchanged and there is no round
            // trip to check. When it succeeds, the second one must too, since negating a value
            // that fits gives back the original, and so does 360 - (360 - a).
            if (!InverserTypeCompo(type, axe)) {
                AttendreMemeType(type, origine);
                continue;
            }
            EXPECT_TRUE(InverserTypeCompo(type, axe));
            // 360 and 0 are one direction: a mirror gives 0 for both.
            TypeCompo plie = origine;
            for (Solide& s : plie.Liste_Solide)
                if (s.angle == 360)
                    s.angle = 0;
            // Only a starting angle of 360 does not come back: 360 mirrors to 0, and 0 mirrors to
            // 360, which folds to 0 again.
            AttendreMemeType(type, plie);
        }
    }
}

TEST(DeplacerTypeCompo, AMoveAndTheOppositeMoveGiveBackEveryValue)
{
    TypesAuHasard types;
    for (int essai = 0; essai < 500; ++essai) {
        const TypeCompo origine = types.Suivant();
        for (Axe axe : {Axe::X, Axe::Y, Axe::Z})
            for (int pas : {50, -50}) {
                SCOPED_TRACE(essai);
                TypeCompo type = origine;
                // A refused move must leave the type unchanged. An accepted move must be
                // reversible, since the reverse only returns each value to where it started,
                // inside the range.
                if (!DeplacerTypeCompo(type, axe, pas)) {
                    AttendreMemeType(type, origine);
                    continue;
                }
                EXPECT_TRUE(DeplacerTypeCompo(type, axe, -pas));
                AttendreMemeType(type, origine);
            }
    }
}

} // namespace
