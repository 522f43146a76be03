#include "core/render/DessinTypeCompo.h"

#include "core/documents/LireFichierKRT.h"
#include "core/language/Langue.h"
#include "core/model/CouleursCircuit.h"
#include "core/render/PixelCouleur.h"
#include "core/render/DessinSolide3F.h"
#include "support/BoiteMessageEnregistree.h"
#include "ui/render/ImageQt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <vector>

namespace {

constexpr uint32_t Blanc = CouleurRGB(255, 255, 255);
constexpr uint32_t Noir = CouleurRGB(0, 0, 0);
constexpr uint32_t Axe = CouleurRGB(0, 255, 0);
constexpr uint32_t Fleche = CouleurRGB(0, 153, 0);
constexpr uint32_t Rouge = CouleurRGB(255, 0, 0);  // SOL of the normal set
constexpr uint32_t Marque = CouleurRGB(10, 20, 30);

// The three pictures of the views, as a preview pane or the type editor holds
// them. At 0.12 pixel per mil a face picture of 500 x 200 puts the type's
// origin at (2083, 833) mil: the y axis on column 250, the x axis on row 100.
struct Vues {
    Vues(int32_t largeurFace = 500, int32_t hauteurFace = 200, int32_t hauteurDessus = 150,
         int32_t largeurGauche = 300)
        : Face(largeurFace, hauteurFace), Dessus(largeurFace, hauteurDessus), Gauche(largeurGauche, hauteurFace)
    {
    }
    void Dessiner(const TypeCompo& type, bool face = true, bool dessus = true, bool gauche = true, float echelle = 0.12f,
                  float pas = 100)
    {
        Dess(type, Face, Dessus, Gauche, face, dessus, gauche, CouleursCircuit{}.CouleursNormal, echelle, pas);
    }
    void Marquer()
    {
        for (ImageQt* image : {&Face, &Dessus, &Gauche}) {
            image->BackColor(Marque);
            image->Cls();
            image->BackColor(Blanc);
        }
    }
    ImageQt Face, Dessus, Gauche;
};

struct PixelAttendu {
    ImageQt Vues::*Vue;
    int X, Y;
    uint32_t Couleur;
    const char* Quoi;
};

void VerifierPixels(const Vues& v, const std::vector<PixelAttendu>& pixels)
{
    for (const PixelAttendu& p : pixels)
        EXPECT_EQ((v.*p.Vue).Point(static_cast<float>(p.X), static_cast<float>(p.Y)), p.Couleur)
            << p.Quoi << " at (" << p.X << ", " << p.Y << ")";
}

bool Intacte(const ImageQt& image)
{
    const auto pixels = image.LireLignesPixels();
    return std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return p == PixelDeCouleur(Marque); });
}

bool ContientCouleur(const ImageQt& image, uint32_t couleur, int x1, int y1, int x2, int y2)
{
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (image.Point(x, y) == couleur)
                return true;
    return false;
}

TypeCompo Etirable(int pastilles)
{
    TypeCompo type;
    type.Etirable = true;
    for (int i = 0; i < pastilles; ++i)
        type.AddPastille(static_cast<int16_t>(400 * i), 7, 1, 70, 32);
    return type;
}

} // namespace

// The grid, axes, arrowheads, letters and board band of an empty type.
TEST(DessinTypeCompo, EmptyTypeShowsGridAxesAndBoard)
{
    Vues v;
    TypeCompo vide;
    v.Dessiner(vide);
    VerifierPixels(v, {
        // Face view: axes through the origin, dots every 12 pixels from it
        // drawn over them.
        {&Vues::Face, 250, 106, Axe, "y axis"},
        {&Vues::Face, 150, 100, Axe, "x axis"},
        {&Vues::Face, 250, 100, Noir, "dot at the origin"},
        {&Vues::Face, 262, 100, Noir, "dot on the x axis"},
        {&Vues::Face, 238, 112, Noir, "dot"},
        {&Vues::Face, 238 + 12 * 20, 100 - 12 * 8, Noir, "dot near the corner: the grid covers the picture"},
        {&Vues::Face, 244, 106, Blanc, "between dots"},
        // The y arrow's base 100 mil above the bottom edge, the x arrow's 100
        // mil left of the right edge; arrowheads are not filled.
        {&Vues::Face, 247, 188, Fleche, "y arrow base"},
        {&Vues::Face, 255, 188, Fleche, "y arrow base"},
        {&Vues::Face, 488, 97, Fleche, "x arrow base"},
        {&Vues::Face, 494, 97, Fleche, "x arrow upper flank"},
        {&Vues::Face, 494, 99, Blanc, "inside the x arrow"},
        // From above: the board 50 mil thick under z = 0, whose surface lies
        // 200 mil (24 pixels) over the bottom edge; z grows upward from it.
        {&Vues::Dessus, 100, 129, Axe, "board"},
        {&Vues::Dessus, 100, 123, Blanc, "over the board"},
        {&Vues::Dessus, 250, 70, Axe, "z axis on the face view's x = 0"},
        {&Vues::Dessus, 262, 114, Noir, "dot"},
        {&Vues::Dessus, 262, 126, Noir, "dot on the board's surface"},
        {&Vues::Dessus, 262, 138, Noir, "dot two rows below it"},
        {&Vues::Dessus, 250, 12, Fleche, "z arrow base"},
        // From the left: the board 24 pixels left of the right edge.
        {&Vues::Gauche, 279, 50, Axe, "board"},
        {&Vues::Gauche, 150, 100, Axe, "the y = 0 line across"},
        {&Vues::Gauche, 264, 100, Noir, "dot"},
        {&Vues::Gauche, 276, 112, Noir, "dot on the board's surface"},
        {&Vues::Gauche, 288, 112, Noir, "dot below it"},
        {&Vues::Gauche, 12, 97, Fleche, "z arrow base"},
    });
    // Letters: X above the x axis at the right, Y beside the y axis at the
    // bottom, Z under the left view's arrow.
    const int lx = static_cast<int>(v.Face.TextWidth("X")), hx = static_cast<int>(v.Face.TextHeight("X"));
    EXPECT_TRUE(ContientCouleur(v.Face, Fleche, 496 - lx - 1, 94 - hx, 496, 93));
    EXPECT_TRUE(ContientCouleur(v.Face, Fleche, 260, 198 - static_cast<int>(v.Face.TextHeight("Y")), 260 + 20, 197));
    EXPECT_TRUE(ContientCouleur(v.Gauche, Fleche, 3, 107, 3 + 20, 107 + 20));
}

TEST(DessinTypeCompo, OnlyTheViewsAskedForAreTouched)
{
    Vues v;
    TypeCompo type;
    type.AddSolide(0, 0, 30, 100, 40, 60, 0, 0, 0);
    type.AddPastille(0, 0, 1, 80, 26);
    type.AddPatte(100, 0, 50, 1);

    v.Marquer();
    v.Dessiner(type, true, false, false);
    EXPECT_FALSE(Intacte(v.Face));
    EXPECT_TRUE(Intacte(v.Dessus));
    EXPECT_TRUE(Intacte(v.Gauche));

    v.Marquer();
    v.Dessiner(type, false, false, false);
    EXPECT_TRUE(Intacte(v.Face));
    EXPECT_TRUE(Intacte(v.Dessus));
    EXPECT_TRUE(Intacte(v.Gauche));

    // Hidden, the face picture still sets the x origin of the view from
    // above, whatever that picture's own width.
    Vues large(500, 200, 150, 300);
    large.Dessus.Redimensionner(700, 150);
    large.Dessiner(type, false, true, false);
    EXPECT_EQ(large.Dessus.Point(250, 70), Axe);
}

TEST(DessinTypeCompo, StretchablePadsStandOnTheGrid)
{
    // 500 pixels at 0.12 with a step of 100: int(0.4 x 500 / 12) = 16 steps,
    // the pads at x = 0.12 x (2083 -+ 1600) = 58 and 442 on the centre line
    // (y = 0.12 x 833 = 100), the third where its library puts it (x 800,
    // y 7: 346, 101). The positions are the drawing's own: the shared type
    // keeps its library's.
    for (bool vue : {true, false}) {
        Vues v;
        const TypeCompo type = Etirable(3);
        const std::vector<Pastille> avant = type.Liste_Pastille;
        v.Dessiner(type);
        EXPECT_EQ(v.Face.Point(58, 97), Noir);
        EXPECT_EQ(v.Face.Point(442, 97), Noir);
        EXPECT_EQ(v.Face.Point(346, 98), Noir);
        v.Dessiner(type, vue, vue, vue);
        for (size_t i = 0; i < avant.size(); ++i)
            EXPECT_EQ(type.Liste_Pastille[i].X, avant[i].X) << i;
    }
    Vues v;
    const TypeCompo seule = Etirable(1);
    v.Dessiner(seule);
    EXPECT_EQ(v.Face.Point(58, 97), Noir) << "one pad: at the first end";

    const TypeCompo aucune = Etirable(0);
    v.Dessiner(aucune);
    EXPECT_TRUE(aucune.Liste_Pastille.empty());
}

// Values a damaged settings file could give: nothing wraps, loops or reads
// out of range.
TEST(DessinTypeCompo, AbsurdScalesAndStepsStayHarmless)
{
    // A tiny scale on a wide face picture: the pads go as far as a position
    // can hold, on the grid.
    Vues large(32767, 10, 10, 10);
    const TypeCompo type = Etirable(2);
    large.Dessiner(type, true, false, false, 0.001f);
    EXPECT_EQ(type.Liste_Pastille[1].X, 400);

    for (float echelle : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        Vues v;
        TypeCompo t = Etirable(2);
        v.Marquer();
        v.Dessiner(t, true, true, true, echelle);
        EXPECT_TRUE(Intacte(v.Face)) << echelle;
        EXPECT_EQ(t.Liste_Pastille[1].X, 400) << echelle;
    }

    // No grid step: the axes without dots, the pads where they were.
    Vues v;
    TypeCompo t = Etirable(2);
    v.Dessiner(t, true, true, true, 0.12f, 0);
    EXPECT_EQ(v.Face.Point(150, 100), Axe);
    EXPECT_EQ(v.Face.Point(262, 100), Axe);
    EXPECT_EQ(t.Liste_Pastille[1].X, 400);
}

// A lead naming no pad and a body of an unknown kind are skipped; the rest
// of the type is drawn.
TEST(DessinTypeCompo, SkipsWhatCannotBeDrawn)
{
    Vues v;
    TypeCompo type;
    type.AddSolide(0, 0, 30, 100, 40, 60, 0, 9, 0);
    type.AddPatte(100, 0, 50, 0);
    type.AddPatte(100, 0, 50, 3);
    type.AddSolide(0, 0, 30, 100, 40, 60, 0, 0, 0);
    v.Dessiner(type);
    EXPECT_EQ(v.Face.Point(252, 98), Rouge) << "the box's top edge, at y = -20";
}

// A body drawn by itself in the views: pixels (E x, E y) in the face view,
// (E x, hd - E z) from above, (wg - E z, E y) from the left.
TEST(DessinTypeCompo, BodyPixelsInTheThreeViews)
{
    ImageQt face(120, 100), dessus(120, 80), gauche(90, 100);
    for (ImageQt* image : {&face, &dessus, &gauche})
        image->ForeColor(Rouge);
    // A box 100 x 40 x 60 whose centre stands 30 above the board, at 0.1
    // pixel per mil with the origin at (500, 400) and the board at 200.
    const Solide boite{.Typ = 0, .TX = 100, .TY = 40, .TZ = 60, .Z = 30};
    Dess3F(boite, face, dessus, gauche, true, true, true, 90, 80, Rouge, 0.1f, 500, 400, 200);
    EXPECT_EQ(face.Point(45, 38), Rouge);
    EXPECT_EQ(face.Point(55, 42), Rouge);
    EXPECT_EQ(face.Point(50, 40), Blanc);
    EXPECT_EQ(dessus.Point(45, 54), Rouge) << "top at z 260";
    EXPECT_EQ(dessus.Point(55, 60), Rouge) << "bottom at z 200";
    EXPECT_EQ(dessus.Point(50, 57), Blanc);
    EXPECT_EQ(gauche.Point(64, 38), Rouge) << "top at z 260";
    EXPECT_EQ(gauche.Point(70, 42), Rouge) << "bottom at z 200";
    EXPECT_EQ(gauche.Point(67, 40), Blanc);

    // A lying cylinder turned a quarter shows its ends edge on in the left
    // view: a segment 2 hz long along z (ellipses whose vertical semi-axis is
    // nought), here at y 350 and 450, z 200 to 240.
    gauche.Cls();
    const Solide cylindre{.Typ = 1, .TX = 100, .TY = 40, .TZ = 40, .Z = 20, .angle = 90};
    Dess3F(cylindre, face, dessus, gauche, false, false, true, 90, 80, Rouge, 0.1f, 500, 400, 200);
    for (int y : {35, 45}) {
        EXPECT_EQ(gauche.Point(68, y), Rouge) << y;
        EXPECT_EQ(gauche.Point(68, y - 1), Blanc) << y;
        EXPECT_EQ(gauche.Point(68, y + 1), Blanc) << y;
    }
}

// Two types of the built-in library as a preview pane shows them, checked
// by pixels their numbers pin down. Face 400 x 300 at 0.12: the origin at
// (1667, 1250) mil, pixel (200.04, 150); from above 240 high, the board's
// surface on row 216; from the left 320 wide, the board's surface on column
// 296.

struct TypeIntegre {
    const char* Id;  // English name
    std::vector<PixelAttendu> Pixels;
};

void PrintTo(const TypeIntegre& t, std::ostream* os) { *os << t.Id; }

class TypesIntegres : public ::testing::TestWithParam<TypeIntegre> {};

TEST_P(TypesIntegres, ThreeViewsOfABuiltInType)
{
    Langue langue;
    BoiteMessageEnregistree boite;
    Liste<TypeCompo> types;
    ASSERT_EQ(
        LireFichierKRT(std::filesystem::path(TOBRIK_PROGRAM_DIR) / "Tobrik.DAT", types, false, langue, boite).Etat,
        EtatLectureKRT::Lue);
    const auto type = std::find_if(types.begin(), types.end(), [](const auto& t) { return t->ID_Alias == GetParam().Id; });
    ASSERT_NE(type, types.end());

    Vues v(400, 300, 240, 320);
    v.Dessiner(**type);
    VerifierPixels(v, GetParam().Pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Bibliotheque, TypesIntegres,
    ::testing::Values(
        TypeIntegre{"DIP 8",
                    {// Pad 1, square 66 drilled 32, at (-150, 150): pixels 178 to 186
                     // across, 164 to 172 down, its hole about (182, 168) beside
                     // its lead.
                     {&Vues::Face, 179, 166, Noir, "pad 1"},
                     {&Vues::Face, 183, 168, Blanc, "hole of pad 1"},
                     // The body, 380 x 250: x 177 to 223, y 135 to 165.
                     {&Vues::Face, 200, 135, Rouge, "body, top edge"},
                     {&Vues::Face, 177, 150, Rouge, "body, left edge"},
                     {&Vues::Face, 223, 145, Rouge, "body, right edge"},
                     // From above the body spans z 220 to 350 (rows 214 and 198);
                     // pad 2's lead rises from the board at x 194 to z 60.
                     {&Vues::Dessus, 200, 198, Rouge, "body top"},
                     {&Vues::Dessus, 190, 214, Rouge, "body bottom"},
                     {&Vues::Dessus, 194, 212, Rouge, "lead of pad 2"},
                     {&Vues::Dessus, 100, 219, Axe, "board"},
                     // From the left: the body's top at column 278, its bottom 294.
                     {&Vues::Gauche, 278, 150, Rouge, "body top"},
                     {&Vues::Gauche, 294, 140, Rouge, "body bottom"},
                     {&Vues::Gauche, 286, 135, Rouge, "body side"}}},
        TypeIntegre{"Resistor 400 mil",
                    {// Round pads 70 drilled 32 at x -200 and 200 (pixels 176 and 224
                     // on row 150), the leads along the axis over their holes.
                     {&Vues::Face, 176, 147, Noir, "pad 1"},
                     {&Vues::Face, 176, 151, Blanc, "hole of pad 1"},
                     {&Vues::Face, 224, 153, Noir, "pad 2"},
                     {&Vues::Face, 180, 150, Rouge, "lead 1"},
                     // The body 250 x 90: x 185 to 215, y 145 to 155.
                     {&Vues::Face, 200, 145, Rouge, "body, top edge"},
                     {&Vues::Face, 185, 148, Rouge, "body, left end"},
                     // Seen from the left its end is a circle of radius 45 mil
                     // (5.4 pixels) about z 255 (column 289), drawn, not filled.
                     {&Vues::Gauche, 284, 150, Rouge, "end circle"},
                     {&Vues::Gauche, 289, 145, Rouge, "end circle"},
                     {&Vues::Gauche, 289, 146, Blanc, "inside the end circle"},
                     // From above a rectangle from z 210 to 300 (rows 215 and 204).
                     {&Vues::Dessus, 200, 204, Rouge, "body top"},
                     {&Vues::Dessus, 200, 215, Rouge, "body bottom"},
                     {&Vues::Dessus, 185, 210, Rouge, "body end"}}}));
