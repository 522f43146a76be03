/*
 * Tests the sketches drawn for the macros into a recording image that keeps each segment and text
 * it receives as well as its pixels. UniteExemple picks the unit in pixels from the picture size
 * and a grid of W by H units. DessinerExemple draws a sketch (1 in the spiral tests, 2 for the
 * meander layouts, 3 for the capacitor) for a face and layout. Checks are in units times the unit,
 * so at u = 20 grid point (2, 2) is pixel (40, 40).
 */
#include "core/macros/ExempleMacro.h"
#include "core/model/CouleursCircuit.h"
#include "core/render/ImageEnregistree.h"

#include <gtest/gtest.h>

namespace {

using Sorte = ImageEnregistree::Trace::Sorte;

// The normal colour set of a default CouleursCircuit; index 0 is face 1's track colour and index 1
// face 2's, as the spiral test uses them.
const JeuCouleurs Couleurs = CouleursCircuit{}.CouleursNormal;
// Dimension marks are expected in pure red whatever the face.
constexpr uint32_t Rouge = CouleurRGB(255, 0, 0);

// Keeps drawing order, so index 0 is the first segment drawn in that colour.
std::vector<ImageEnregistree::Trace> SegmentsDe(const ImageEnregistree& image, uint32_t couleur)
{
    std::vector<ImageEnregistree::Trace> choisis;
    for (const auto& t : image.TracesDeSorte(Sorte::Segment))
        if (t.couleur == couleur)
            choisis.push_back(t);
    return choisis;
}

} // namespace

// The smaller of largeur / W and hauteur / H is rounded half to even: 546 / 13 = 42 and 818 / 20 =
// 40.9, giving 41.
TEST(UniteExemple, SmallerQuotientRoundedHalfToEven)
{
    struct Cas {
        int32_t largeur, hauteur;
        int W, H;
        int attendu;
    };
    const Cas cas[] = {
        {273, 409, 13, 20, 20}, // the inductor's picture: 21 across, 20.45 down
        {273, 321, 12, 14, 23}, // 22.75 across, 22.93 down
        {260, 400, 13, 20, 20}, // equal quotients
        {246, 400, 12, 14, 20}, // 20.5 goes to 20
        {258, 400, 12, 14, 22}, // 21.5 goes to 22
        {546, 818, 13, 20, 41}, // a larger picture scales the sketch
    };
    for (const Cas& c : cas)
        EXPECT_EQ(UniteExemple(c.largeur, c.hauteur, c.W, c.H), c.attendu) << c.largeur << "x" << c.hauteur;
}

TEST(DessinerExemple, SpiralFollowsTheFaceAndMarksStayRed)
{
    for (int16_t face = 1; face <= 2; ++face) {
        ImageEnregistree image(260, 400); // u = 20
        DessinerExemple(image, 1, face, 1, Couleurs);
        // Face 1 draws the spiral in colour 0, face 2 in colour 1.
        const auto piste = static_cast<uint32_t>(Couleurs[face == 1 ? 0 : 1]);
        // Inside the first box (6, 10)-(7, 13) and the last (2, 6)-(3, 10).
        EXPECT_EQ(image.Point(130, 230), piste);
        EXPECT_EQ(image.Point(50, 160), piste);
        EXPECT_EQ(image.Point(5, 5), CouleurRGB(255, 255, 255));
        // Four closed arrowheads of three lines, two dimension lines, four
        // extension lines, all red whatever the face.
        EXPECT_EQ(SegmentsDe(image, Rouge).size(), 18u);
        const auto textes = image.TracesDeSorte(Sorte::Texte);
        ASSERT_EQ(textes.size(), 2u);
        // Centred by their measured extent: 5 pixels across, 16 down.
        EXPECT_EQ(textes[0].texte, "E");
        EXPECT_EQ(textes[0].x1, 140 - 2); // 137.5 to the even 138
        EXPECT_EQ(textes[0].y1, 40 - 8);
        EXPECT_EQ(textes[1].texte, "D");
        EXPECT_EQ(textes[1].y1, 360 - 8);
        // Labels are drawn without a background fill.
        EXPECT_FALSE(textes[0].fond);
    }
}

TEST(DessinerExemple, ClosedArrowheadOfTheWidth)
{
    ImageEnregistree image(260, 400);
    DessinerExemple(image, 1, 1, 1, Couleurs);
    const auto rouges = SegmentsDe(image, Rouge);
    // Tip (2, 2) pointing right: back 1 unit, 0.3 units to either side.
    EXPECT_EQ(rouges[0].x1, 40);
    EXPECT_EQ(rouges[0].y1, 40);
    EXPECT_EQ(rouges[0].x2, 20);
    EXPECT_EQ(rouges[0].y2, 46);
    EXPECT_EQ(rouges[1].x2, 20);
    EXPECT_EQ(rouges[1].y2, 34);
    EXPECT_EQ(rouges[2].x1, 20);
    EXPECT_EQ(rouges[2].x2, 20);
}

TEST(DessinerExemple, EachMeanderLayout)
{
    struct Cas {
        int16_t connexion;
        int32_t largeur; // picture 11 or 12 units across at u = 22
        size_t segments;
        std::pair<int, int> debut;
        std::pair<int, int> fin;
    };
    // Each picture is 308 high, 14 units at u = 22, and 264 or 242 wide, 12 or 11 units. The start
    // and end points are the meander's first and last segment ends, in grid units.
    const Cas cas[] = {
        {1, 264, 13, {4, 4}, {10, 12}},
        {2, 242, 11, {4, 4}, {9, 4}},
        {3, 264, 13, {4, 8}, {10, 8}},
        {4, 242, 12, {4, 4}, {4, 6}},
    };
    for (const Cas& c : cas) {
        ImageEnregistree image(c.largeur, 308);
        DessinerExemple(image, 2, 2, c.connexion, Couleurs);
        // The meander is drawn in face 2's colour 1, so red marks and other parts are left out of
        // this count.
        const auto meandre = SegmentsDe(image, static_cast<uint32_t>(Couleurs[1]));
        ASSERT_EQ(meandre.size(), c.segments) << c.connexion;
        EXPECT_EQ(meandre.front().largeur, 7) << c.connexion; // 22 / 3 rounded
        EXPECT_EQ(std::make_pair(meandre.front().x1 / 22, meandre.front().y1 / 22), c.debut) << c.connexion;
        EXPECT_EQ(std::make_pair(meandre.back().x2 / 22, meandre.back().y2 / 22), c.fin) << c.connexion;
        // The TX line ends at 10 units, 9 on the narrow grid.
        const auto rouges = SegmentsDe(image, Rouge);
        ASSERT_FALSE(rouges.empty());
        // The first red segment ends at 220 pixels on the wide picture and at 198 on the narrow
        // one.
        EXPECT_EQ(rouges[0].x2, (c.largeur == 264 ? 10 : 9) * 22) << c.connexion;
        EXPECT_EQ(rouges[0].largeur, 1);
        const auto textes = image.TracesDeSorte(Sorte::Texte);
        ASSERT_EQ(textes.size(), 2u);
        // The first label is expected in Arial.
        EXPECT_EQ(textes[0].police.Face(), "Arial");
        EXPECT_EQ(textes[1].texte, "TX");
        // The TX label's x is 5 pixels left of 154 (7 units) on the wide picture, or of 143 (6.5
        // units) on the narrow one.
        EXPECT_EQ(textes[1].x1, (c.largeur == 264 ? 154 : 143) - 5);
    }
}

TEST(DessinerExemple, CapacitorShowsBothPlatesAndTheBoard)
{
    ImageEnregistree image(242, 308); // u = 22
    DessinerExemple(image, 3, 2, 1, Couleurs);
    // At u = 22 the three sample points fall in colours 4, 0 and 1: the plate colour, then the two
    // faces' colours lower down.
    EXPECT_EQ(image.Point(150, 130), static_cast<uint32_t>(Couleurs[4]));
    EXPECT_EQ(image.Point(150, 240), static_cast<uint32_t>(Couleurs[0]));
    EXPECT_EQ(image.Point(150, 266), static_cast<uint32_t>(Couleurs[1]));
    // Six closed arrowheads, nine dimension and extension lines.
    EXPECT_EQ(SegmentsDe(image, Rouge).size(), 27u);
    // Exactly two segments are drawn in the plate colour 4.
    EXPECT_EQ(SegmentsDe(image, static_cast<uint32_t>(Couleurs[4])).size(), 2u);
    EXPECT_EQ(image.TracesDeSorte(Sorte::Texte).size(), 3u);
}
