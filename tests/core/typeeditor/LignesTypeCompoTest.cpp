/*
 * Checks the text the type editor shows for pads and solids, and the field layout of the solid
 * panel. The expected lines use the words AjouterMotsEssai puts in the test language, and the
 * decimal separator each call is given.
 */
#include "core/language/Langue.h"
#include "core/typeeditor/LignesTypeCompo.h"
#include "core/typeeditor/PanneauSolide.h"
#include "support/TypeCompoEssai.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Langue LangueEssai()
{
    Langue langue;
    AjouterMotsEssai(langue);
    return langue;
}

// The brace order is Typ, Calibre, CalibreT, X, Y, as the expected texts show: every pad has size
// 80 and hole 26.
Pastille Pad(int16_t typ, int16_t x, int16_t y) { return Pastille{typ, 80, 26, x, y}; }

TEST(LignesTypeCompo, PadLinesFollowTheShapeTheKindOfTypeAndTheLead)
{
    const Langue langue = LangueEssai();
    // The braces give NumPastille first, then X, Y and Z, which appear as (-100; 0; -120).
    const Patte patte{1, -100, 0, -120};
    struct Cas {
        Pastille pastille;
        int index;
        bool etirable;
        const Patte* patte;
        std::string attendu;
    };
    // The index only matters in a stretchable type. There, index 0 shows the left pad and every
    // later index the right one, and the side replaces the position. Outside one, index 3 shows
    // the position like index 0.
    const Cas cas[] = {
        {Pad(1, -100, 0), 0, false, &patte, "[round]   (-100; 0)   [Calibre] 80   [Trou] 26   [Patte] (-100; 0; -120)"},
        // An even shape has no hole, a pad without a lead no lead part.
        {Pad(6, 5, -7), 3, false, nullptr, "[tall]   (5; -7)   [Calibre] 80"},
        {Pad(7, 5, -7), 0, false, nullptr, "[tall drilled]   (5; -7)   [Calibre] 80   [Trou] 26"},
        // In a stretchable type only the first line is the left pad.
        {Pad(1, 0, 0), 0, true, nullptr, "[round]   [left]   [Calibre] 80   [Trou] 26"},
        {Pad(1, 0, 0), 1, true, nullptr, "[round]   [right]   [Calibre] 80   [Trou] 26"},
        {Pad(1, 0, 0), 2, true, nullptr, "[round]   [right]   [Calibre] 80   [Trou] 26"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Ligne_Pastille(c.pastille, c.index, c.etirable, c.patte, langue), c.attendu);
}

TEST(LignesTypeCompo, SolidLinesShowTheBaseOrTheEndsInTheSystemsNotation)
{
    const Langue langue = LangueEssai();
    struct Cas {
        Solide solide;
        char separateur;
        std::string attendu;
    };
    // For a box the third coordinate shown is the underside, Z - TZ / 2: 75 - 75 = 0, and 0 - 2.5
    // = -2.5, written with the given separator. A segment shows its two ends as centre + T / 2 and
    // centre - T / 2. For example Z 20 with TZ -3 gives 18.5 and 21.5.
    const Cas cas[] = {
        {Corps(0, 0, 0, 75, 400, 200, 150, 90), '.', "[box]   (0; 0; 0)   400 \xC3\x97 200 \xC3\x97 150   90\xC2\xB0"},
        {Corps(0, 0, 0, 100, 1, 1, 200, 0), ',', "[box]   (0; 0; 0)   1 \xC3\x97 1 \xC3\x97 200   0\xC2\xB0"},
        {Corps(0, 3, -4, 0, 1, 1, 5, -45), ',', "[box]   (3; -4; -2,5)   1 \xC3\x97 1 \xC3\x97 5   -45\xC2\xB0"},
        {Corps(0, 3, -4, 0, 1, 1, 5, -45), '.', "[box]   (3; -4; -2.5)   1 \xC3\x97 1 \xC3\x97 5   -45\xC2\xB0"},
        {Corps(5, 0, 10, 20, 5, 0, -3, 0), ',', "[segment]   (2,5; 10; 18,5)   (-2,5; 10; 21,5)   0\xC2\xB0"},
        {Corps(5, 0, 0, 0, 400, 0, 0, 30), '.', "[segment]   (200; 0; 0)   (-200; 0; 0)   30\xC2\xB0"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Ligne_Solide(c.solide, langue, c.separateur), c.attendu);
}

TEST(PanneauSolide, FieldsLabelsAndAngleFollowThePrimitive)
{
    const Langue langue = LangueEssai();
    // Shown STX, STY, STZ, angle by primitive.
    struct Cas {
        int16_t typ;
        bool tx, ty, tz, angle;
    };
    const Cas cas[] = {
        {0, true, true, true, true},    {1, true, true, false, true},  {2, true, false, true, false},
        {3, true, true, false, true},   {4, true, false, true, false}, {5, true, true, true, true},
        {6, true, false, false, true},  {7, true, false, false, false},
    };
    for (const Cas& c : cas) {
        // The first three fields are the coordinates and are expected for every primitive. The
        // table covers the three size fields and the angle, for primitives 0 to 7.
        const auto panneau = DisposerPanneauSolide(Corps(c.typ, 0, 0, 0, 10, 10, 10, 0), langue, '.');
        ASSERT_TRUE(panneau) << c.typ;
        EXPECT_TRUE(panneau->Champs[0].Visible && panneau->Champs[1].Visible && panneau->Champs[2].Visible);
        EXPECT_EQ(panneau->Champs[3].Visible, c.tx) << c.typ;
        EXPECT_EQ(panneau->Champs[4].Visible, c.ty) << c.typ;
        EXPECT_EQ(panneau->Champs[5].Visible, c.tz) << c.typ;
        EXPECT_EQ(panneau->AngleVisible, c.angle) << c.typ;
    }
    // Primitive codes outside 0 to 7 give no panel.
    EXPECT_FALSE(DisposerPanneauSolide(Corps(8, 0, 0, 0, 10, 10, 10, 0), langue, '.'));
    EXPECT_FALSE(DisposerPanneauSolide(Corps(-1, 0, 0, 0, 10, 10, 10, 0), langue, '.'));
}

TEST(PanneauSolide, ValuesAreTheBaseOfABodyAndTheEndsOfASegment)
{
    const Langue langue = LangueEssai();
    // The Z field shows the underside, 75 - 151 / 2 = -0.5, with the comma the call asked for.
    const auto boite = DisposerPanneauSolide(Corps(0, 7, -8, 75, 400, 200, 151, 0), langue, ',');
    ASSERT_TRUE(boite);
    EXPECT_EQ(boite->Champs[0].Libelle, "X :");
    EXPECT_EQ(boite->Champs[0].Info, "Centre X");
    EXPECT_EQ(boite->Champs[3].Libelle, "Length :");
    const std::string valeurs[] = {"7", "-8", "-0,5", "400", "200", "151"};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(boite->Champs[i].Valeur, valeurs[i]) << i;

    // A segment's first three fields are its first end, X + TX / 2 = 200, and the next three its
    // second end, X - TX / 2 = -200.
    const auto segment = DisposerPanneauSolide(Corps(5, 0, 0, 0, 400, 0, 0, 0), langue, '.');
    ASSERT_TRUE(segment);
    EXPECT_EQ(segment->Champs[0].Valeur, "200");
    EXPECT_EQ(segment->Champs[3].Valeur, "-200");
    EXPECT_EQ(segment->Champs[0].Libelle, "X1 :");
    EXPECT_EQ(segment->Champs[5].Libelle, "Z2 :");
    EXPECT_EQ(segment->Champs[4].Info, "Y2");
}

} // namespace
