/*
 * Checks how ApercuPapier turns a sheet and a board into preview pixels. Mesurer sets the sheet
 * and with it a pixel scale. Boite then places a work-area box, and the board rectangle inside it,
 * from a position in inches, a zoom, a turn and a mirror flag. Centree gives the inches that
 * centre such a box on the pointer. FaceDeplacee's button rule and PixelsPage's rounding are
 * checked on their own.
 */
#include "core/editor/BoutonsSouris.h"
#include "core/model/EtatCircuit.h"
#include "core/output/ApercuPapier.h"

#include <gtest/gtest.h>

namespace {

// A sheet of 4.75 x 4.39 inches fills the largest preview at 100 pixels per
// inch; the board is 1000 x 700 mil with four different margins.
struct Fixture {
    ApercuPapier apercu;
    EtatCircuit circuit;

    Fixture()
    {
        apercu.Mesurer(MesurePapier{0.25, 0.5, 4, 3.5, 4.75, 4.39, 1.2, 1.2});
        circuit.TailleX = 1000;
        circuit.TailleY = 700;
        circuit.MargeX1 = 100;  // left
        circuit.MargeY1 = 200;  // top
        circuit.MargeX2 = 300;  // right
        circuit.MargeY2 = 400;  // bottom
    }
};

} // namespace

TEST(ApercuPapier, SheetFitsTheLargestPreviewKeepingItsProportions)
{
    const struct {
        double largeur, hauteur, echelle;
    } cas[] = {
        {4.75, 4.39, 100},                 // both bounds at once: the height decides
        {8.5, 11, 439 / 11.0},             // portrait letter: 439 high
        {11, 8.5, 475 / 11.0},             // landscape: 475 wide
        {8.27, 11.69, 439 / 11.69},        // A4
    };
    for (const auto& c : cas) {
        ApercuPapier apercu;
        apercu.Mesurer(MesurePapier{0, 0, c.largeur, c.hauteur, c.largeur, c.hauteur, 1, 1});
        EXPECT_DOUBLE_EQ(apercu.EchellePapier(), c.echelle) << c.largeur << " x " << c.hauteur;
        EXPECT_LE(apercu.LargeurApercu(), 475 + 1e-9);
        EXPECT_LE(apercu.HauteurApercu(), 439 + 1e-9);
    }
    Fixture f;
    // At the fixture's scale of 100, the printable area starts at (0.25, 0.5) inches and spans 4 x
    // 3.5, giving 25, 50, 425 and 400.
    EXPECT_EQ(f.apercu.ZoneImprimable(), (CadreApercu{25, 50, 425, 400}));
}

// The work-area box at (1, 0.5) inches and the board inside it, for each
// turn, straight and mirrored (top and bottom margins exchanged after the turn).
TEST(ApercuPapier, FaceBoxAndBoardRectangleFollowRotationAndMirror)
{
    Fixture f;
    const struct {
        int16_t rotation;
        bool miroir;
        CadreApercu zone, carte;
    } cas[] = {
        {0, false, {100, 50, 200, 120}, {110, 70, 170, 80}},
        {0, true, {100, 50, 200, 120}, {110, 90, 170, 100}},
        {90, false, {100, 50, 170, 150}, {140, 60, 150, 120}},
        {90, true, {100, 50, 170, 150}, {140, 80, 150, 140}},
        {180, false, {100, 50, 200, 120}, {130, 90, 190, 100}},
        {180, true, {100, 50, 200, 120}, {130, 70, 190, 80}},
        {270, false, {100, 50, 170, 150}, {120, 80, 130, 140}},
        {270, true, {100, 50, 170, 150}, {120, 60, 130, 120}},
    };
    // The board is 1000 x 700 mil, which is 100 x 70 pixels at zoom 1, so a quarter turn makes the
    // box 70 x 100. Margins shrink it at 0.1 pixel per mil. At 0 degrees the left 100 mil gives X1
    // = 110 and the right 300 mil gives X2 = 200 - 30 = 170. At 90 degrees the bottom margin moves
    // to the left side, hence X1 = 140.
    for (const auto& c : cas) {
        const BoiteFace boite = f.apercu.Boite(f.circuit, 1, 0.5, 1.0f, c.rotation, c.miroir);
        EXPECT_EQ(boite.ZoneTravail, c.zone) << c.rotation << (c.miroir ? " mirrored" : "");
        const CadreApercu& b = boite.Carte;
        EXPECT_NEAR(b.X1, c.carte.X1, 1e-6) << c.rotation << (c.miroir ? " mirrored" : "");
        EXPECT_NEAR(b.Y1, c.carte.Y1, 1e-6) << c.rotation << (c.miroir ? " mirrored" : "");
        EXPECT_NEAR(b.X2, c.carte.X2, 1e-6) << c.rotation << (c.miroir ? " mirrored" : "");
        EXPECT_NEAR(b.Y2, c.carte.Y2, 1e-6) << c.rotation << (c.miroir ? " mirrored" : "");
    }
}

TEST(ApercuPapier, ScaleFactorsAreTheListedDecimalsInSinglePrecision)
{
    Fixture f;
    f.circuit.TailleX = 6700;
    f.circuit.TailleY = 4750;
    const BoiteFace quatre = f.apercu.Boite(f.circuit, 0, 0, 4.0f, 0, false);
    EXPECT_DOUBLE_EQ(quatre.ZoneTravail.X2, 2680) << "26.8 inches at 400 %";
    EXPECT_DOUBLE_EQ(quatre.ZoneTravail.Y2, 1900) << "19 inches";
    const BoiteFace racine = f.apercu.Boite(f.circuit, 0, 0, 2.828f, 0, false);
    // The expected value forms 6700 x 2.828f as a float before widening, so the zoom's
    // single-precision rounding is part of the required width.
    EXPECT_DOUBLE_EQ(racine.ZoneTravail.X2, static_cast<float>(6700 * 2.828f) / 1000.0 * 100);
}

TEST(ApercuPapier, ButtonsHeldChooseTheFaceToMove)
{
    using namespace BoutonsSouris;
    const struct {
        int16_t boutons;
        bool face1, face2;
        int16_t attendue;
    } cas[] = {
        {Gauche, true, true, 1},          {Droit, true, true, 2},
        {Gauche | Droit, true, true, 0},  {Milieu, true, true, 0},
        {Gauche | Milieu, true, true, 0}, {Droit, true, false, 0},
        {Gauche, false, true, 0},         {0, true, true, 0},
    };
    // Only the left button alone picks face 1, and only the right button alone picks face 2, each
    // just when that face is present. Every other combination, and no button, gives 0.
    for (const auto& c : cas)
        EXPECT_EQ(FaceDeplacee(c.boutons, c.face1, c.face2), c.attendue)
            << c.boutons << " " << c.face1 << " " << c.face2;
}

TEST(ApercuPapier, ABoxIsCentredOnThePointerWithItsTurnedSize)
{
    Fixture f;
    for (int16_t rotation : {0, 90, 180, 270}) {
        const bool tournee = rotation == 90 || rotation == 270;
        // The pointer at (300, 200) pixels is (3, 2) inches, and the board at zoom 2 is 2 x 1.4
        // inches. At 0 degrees the corner is (3 - 1, 2 - 0.7); a quarter turn swaps the halves.
        const ApercuPapier::Position p = f.apercu.Centree(f.circuit, 300, 200, 2.0f, rotation);
        EXPECT_NEAR(p.X, 3 - (tournee ? 0.7 : 1.0), 1e-6) << rotation;  // half sizes in single precision
        EXPECT_NEAR(p.Y, 2 - (tournee ? 1.0 : 0.7), 1e-6) << rotation;
    }
}

TEST(ApercuPapier, PagePixelsRoundHalfToEven)
{
    // 0.25 inch at 600 dots is 150. The next cases sit on halves of 2.5, 3.5 and -2.5 pixels and
    // land on the even neighbours 2, 4 and -2.
    EXPECT_EQ(PixelsPage(0.25, 600), 150);
    EXPECT_EQ(PixelsPage(2.5 / 600, 600), 2);
    EXPECT_EQ(PixelsPage(3.5 / 600, 600), 4);
    EXPECT_EQ(PixelsPage(-2.5 / 600, 600), -2);
}
