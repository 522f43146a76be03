/*
 * Tests for ExempleTypon::Dessiner, which draws a sample board into three pictures: a placement
 * view (Imp) and the copper of face 1 (CU1) and face 2 (CU2). PicturesExemple creates the three
 * pictures and draws into them on construction. Helpers locate pixels in units of a 13 x 7 grid,
 * and invert, mirror or count pixels. Most tests compare whole pixel rows drawn under different
 * option settings.
 */
#include "core/model/CouleursCircuit.h"
#include "core/render/ExempleTypon.h"
#include "ui/render/ImageQt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Colours without an alpha byte, in the same 0xRRGGBB form that Inverse produces.
constexpr uint32_t Blanc = 0xFFFFFF;
constexpr uint32_t Noir = 0;

// The three pictures of an option window: 2235 x 1215 twips at 96 dpi.
struct PicturesExemple {
    // 2235 and 1215 twips at 15 twips per pixel (1440 / 96) give 149 x 81 pixels.
    ImageQt Imp{149, 81};
    ImageQt CU1{149, 81};
    ImageQt CU2{149, 81};

    // Drawing happens in the constructor, so each object holds one finished call's result.
    explicit PicturesExemple(const ExempleTypon& exemple, const JeuCouleurs& couleurs = CouleursCircuit{}.CouleursNormal)
    {
        exemple.Dessiner(couleurs, Imp, CU1, CU2);
    }
};

// One unit is 149/13 ≈ 11.46 pixels across and 81/7 ≈ 11.57 pixels down, so a picture spans 13 × 7
// units.
double U() { return 149 / 13.0; }
double V() { return 81 / 7.0; }

// The colour at (x u + dx pixels, y v + dy pixels).
uint32_t A(const ImageQt& image, double x, double y, double dx = 0, double dy = 0)
{
    // For example, A(p.CU1, 6, 2, 0, -4) reads the point (68.77, 19.14).
    return static_cast<uint32_t>(image.Point(static_cast<float>(x * U() + dx), static_cast<float>(y * V() + dy)));
}

std::vector<uint32_t> Inverse(std::vector<uint32_t> pixels)
{
    // Masking keeps only the colour bytes, so 0xFFFFFF becomes 0 and 0 becomes 0xFFFFFF, matching
    // Blanc and Noir.
    for (uint32_t& p : pixels)
        p = ~p & 0xFFFFFFu;
    return pixels;
}

std::vector<uint32_t> MiroirGaucheDroite(const ImageQt& image)
{
    std::vector<uint32_t> pixels = image.LireLignesPixels();
    const auto l = static_cast<std::ptrdiff_t>(image.ScaleWidth());
    // This relies on rows of exactly ScaleWidth pixels laid end to end, so the iterator reaches
    // pixels.end() right after the last row.
    for (auto debut = pixels.begin(); debut != pixels.end(); debut += l)
        std::reverse(debut, debut + l);
    return pixels;
}

// Pixels of the colour inside the rectangle from (x1 u, y1 v) to (x2 u, y2 v).
int Compte(const ImageQt& image, double x1, double y1, double x2, double y2, uint32_t couleur)
{
    int n = 0;
    // The rectangle is half open and its bounds are truncated: units 3.5 to 9.5 across and 4 to
    // 5.5 down cover columns 40 to 107 and rows 46 to 62.
    for (int y = static_cast<int>(y1 * V()); y < static_cast<int>(y2 * V()); ++y)
        for (int x = static_cast<int>(x1 * U()); x < static_cast<int>(x2 * U()); ++x)
            n += image.Point(static_cast<float>(x), static_cast<float>(y)) == couleur;
    return n;
}

ExempleTypon Gravure(int16_t mode, bool negatif = false)
{
    ExempleTypon e;
    e.ModeGravure = mode;
    e.TexteNegatif = negatif;
    return e;
}

} // namespace

TEST(ExempleTypon, DefaultsShowFace1AsPlacedAndFace2MirroredWithoutText)
{
    const JeuCouleurs couleurs = CouleursCircuit{}.CouleursNormal;
    const PicturesExemple p{ExempleTypon{}};

    EXPECT_EQ(A(p.Imp, 6, 2, 0, -1), Blanc) << "placement: hole";
    EXPECT_EQ(A(p.Imp, 6, 2), static_cast<uint32_t>(couleurs[2])) << "placement: the lead drawn over the hole";
    EXPECT_EQ(A(p.Imp, 6, 2, 0, -4), static_cast<uint32_t>(couleurs[4])) << "placement: through-hole pad";
    EXPECT_EQ(A(p.Imp, 11.5, 5), static_cast<uint32_t>(couleurs[1])) << "placement: face-2 track";
    EXPECT_EQ(A(p.Imp, 2, 5), static_cast<uint32_t>(couleurs[0])) << "placement: face-1 track";
    EXPECT_EQ(A(p.Imp, 8, 1.5), static_cast<uint32_t>(couleurs[2])) << "placement: body outline";

    // On face 1 the pads stand at x 6 and 11.5, as in the placement view.
    for (double x : {6.0, 11.5}) {
        EXPECT_EQ(A(p.CU1, x, 2), Blanc) << x;
        EXPECT_EQ(A(p.CU1, x, 2, 0, -4), Noir) << x;
    }
    EXPECT_EQ(A(p.CU1, 2, 5), Noir) << "face-1 track";
    EXPECT_GT(Compte(p.CU1, 3.5, 4, 10, 7, Noir), 20) << "face 1 carries the text";

    // Face 2 is mirrored across the 13-unit width: 13 - 11.5 = 1.5 and 13 - 6 = 7.
    for (double x : {1.5, 7.0}) {
        EXPECT_EQ(A(p.CU2, x, 2), Blanc) << x;
        EXPECT_EQ(A(p.CU2, x, 2, 0, -4), Noir) << x;
    }
    EXPECT_EQ(A(p.CU2, 1.5, 6.9), Noir) << "face-2 track down to the bottom edge";
    EXPECT_EQ(A(p.CU2, 11.5, 5), Blanc) << "nothing where the unmirrored track would be";
    EXPECT_EQ(Compte(p.CU2, 3.5, 4, 10, 7, Noir), 0) << "no text on face 2";
}

TEST(ExempleTypon, PlacementAndRepeatedCallsDoNotDependOnOptionsOrHistory)
{
    const PicturesExemple reference{ExempleTypon{}};
    ExempleTypon tout = Gravure(OptionsTypon::GravureAnglaise, true);
    tout.Inverse = true;
    tout.CoeffPastille = 200;
    tout.CoeffPiste = 50;
    tout.EcartPlanMasse = 50;

    PicturesExemple p{tout};
    EXPECT_EQ(p.Imp.LireLignesPixels(), reference.Imp.LireLignesPixels()) << "the placement ignores the options";
    const auto cu1 = p.CU1.LireLignesPixels();
    const auto cu2 = p.CU2.LireLignesPixels();
    // Redrawing the defaults into pictures that already hold another drawing must reproduce the
    // reference, so nothing carries over between calls.
    ExempleTypon{}.Dessiner(CouleursCircuit{}.CouleursNormal, p.Imp, p.CU1, p.CU2);
    EXPECT_EQ(p.CU1.LireLignesPixels(), reference.CU1.LireLignesPixels()) << "every call starts afresh";
    tout.Dessiner(CouleursCircuit{}.CouleursNormal, p.Imp, p.CU1, p.CU2);
    EXPECT_EQ(p.CU1.LireLignesPixels(), cu1);
    EXPECT_EQ(p.CU2.LireLignesPixels(), cu2);
}

TEST(ExempleTypon, OutlineEngravingIsTheExactInverseOfTheGroundPlane)
{
    for (bool negatif : {false, true}) {
        const PicturesExemple masse{Gravure(OptionsTypon::GravurePlanMasse, negatif)};
        const PicturesExemple anglaise{Gravure(OptionsTypon::GravureAnglaise, negatif)};
        // The outline-engraved picture must equal the ground-plane picture with every colour
        // inverted, for both text settings.
        EXPECT_EQ(anglaise.CU1.LireLignesPixels(), Inverse(masse.CU1.LireLignesPixels())) << negatif;
        EXPECT_EQ(anglaise.CU2.LireLignesPixels(), Inverse(masse.CU2.LireLignesPixels())) << negatif;
    }
}

TEST(ExempleTypon, GroundPlaneCutsRingsBandsAndTheTextBox)
{
    const PicturesExemple normal{Gravure(OptionsTypon::GravurePlanMasse)};
    const PicturesExemple negatif{Gravure(OptionsTypon::GravurePlanMasse, true)};
    for (const PicturesExemple* p : {&normal, &negatif}) {
        EXPECT_EQ(A(p->CU1, 6, 2), Blanc) << "hole";
        EXPECT_EQ(A(p->CU1, 6, 2, 0, -4), Noir) << "pad";
        EXPECT_EQ(A(p->CU1, 6, 2, 0, -7), Blanc) << "clearance ring, 0.2 u wide";
        EXPECT_EQ(A(p->CU1, 6, 2, 0, -10), Noir) << "ground plane";
        // Five pixels right of the track centre falls in its cleared band; eight pixels right is
        // back in the plane.
        EXPECT_EQ(A(p->CU2, 1.5, 5, 5, 0), Blanc) << "clearance band along the face-2 track";
        EXPECT_EQ(A(p->CU2, 1.5, 5, 8, 0), Noir);
        EXPECT_EQ(A(p->CU2, 11.5, 5), Noir) << "face 2 is a plane where it has no copper";
    }
    // Negative text leaves white letters in the plane; normal text black
    // letters in a white box: in the text's cell the two swap most pixels.
    const int blancsNormal = Compte(normal.CU1, 3.5, 4, 9.5, 5.5, Blanc);
    const int blancsNegatif = Compte(negatif.CU1, 3.5, 4, 9.5, 5.5, Blanc);
    // The factor 3 is a margin; the check below makes sure negative text still leaves white
    // letters.
    EXPECT_GT(blancsNormal, 3 * blancsNegatif);
    EXPECT_GT(blancsNegatif, 20);
}

TEST(ExempleTypon, NegativeTextActsOnlyWithAGroundPlane)
{
    const PicturesExemple normal{Gravure(OptionsTypon::GravureNormale)};
    const PicturesExemple negatif{Gravure(OptionsTypon::GravureNormale, true)};
    // Without a ground plane, the negative-text flag must change no pixel on either face.
    EXPECT_EQ(negatif.CU1.LireLignesPixels(), normal.CU1.LireLignesPixels());
    EXPECT_EQ(negatif.CU2.LireLignesPixels(), normal.CU2.LireLignesPixels());
}

TEST(ExempleTypon, MirroredOptionTurnsFace1IntoItsMirrorImageAndShowsFace2AsPlaced)
{
    for (int16_t mode : {OptionsTypon::GravureNormale, OptionsTypon::GravurePlanMasse, OptionsTypon::GravureAnglaise}) {
        ExempleTypon direct = Gravure(mode);
        ExempleTypon inverse = Gravure(mode);
        inverse.Inverse = true;
        const PicturesExemple d{direct};
        const PicturesExemple i{inverse};
        // For every engraving mode, the mirrored face 1 must equal the plain face 1 with each row
        // reversed.
        EXPECT_EQ(i.CU1.LireLignesPixels(), MiroirGaucheDroite(d.CU1)) << mode;
    }
    ExempleTypon inverse;
    inverse.Inverse = true;
    const PicturesExemple p{inverse};
    EXPECT_EQ(A(p.CU2, 11.5, 5), Noir) << "face-2 track as placed";
    EXPECT_EQ(A(p.CU2, 1.5, 5), Blanc);
    for (double x : {6.0, 11.5})
        EXPECT_EQ(A(p.CU2, x, 2, 0, -4), Noir) << x;
}

TEST(ExempleTypon, CoefficientsSetPadHoleAndTrackSizes)
{
    struct Cas {
        int32_t Pastille, Piste;
        double Sonde;        // pixels above the pad centre
        uint32_t Attendu;
    };
    // u = 11.46 pixels: pads of radius u/4, u/2, u at 50, 100, 200 %, holes a third of that.
    const Cas cas[] = {
        {50, 100, 0, Blanc}, {50, 100, 2, Noir},  {50, 100, 4, Blanc},  {100, 100, 1, Blanc}, {100, 100, 4, Noir},
        {200, 100, 3, Blanc}, {200, 100, 10, Noir}, {200, 100, 12, Blanc},
    };
    for (const Cas& c : cas) {
        ExempleTypon e;
        e.CoeffPastille = c.Pastille;
        e.CoeffPiste = c.Piste;
        const PicturesExemple p{e};
        // The probe moves up from the pad centre at (11.5, 2); the expected colour alternates
        // hole, pad ring and background as the probe crosses each radius.
        EXPECT_EQ(A(p.CU1, 11.5, 2, 0, -c.Sonde), c.Attendu) << c.Pastille << " % at " << c.Sonde;
    }
    // Black pixels are counted across row 5v ≈ 57.9 of face 2, which crosses the vertical track
    // once, giving its width: 3, 6 and 11 pixels at 50, 100 and 200 %.
    for (auto [coeff, largeur] : {std::pair{50, 3}, std::pair{100, 6}, std::pair{200, 11}}) {
        ExempleTypon e;
        e.CoeffPiste = coeff;
        const PicturesExemple p{e};
        int noirs = 0;
        for (int x = 0; x < 149; ++x)
            noirs += p.CU2.Point(static_cast<float>(x), static_cast<float>(5 * V())) == Noir;
        EXPECT_EQ(noirs, largeur) << coeff;
    }
}

TEST(ExempleTypon, CopperTakesTheScreenColourAndThePlaneStaysBlack)
{
    JeuCouleurs couleurs = CouleursCircuit{}.CouleursNormal;
    // Only colour 0 changes, so the checks tell the copper colour apart from the plane and the
    // holes.
    couleurs[0] = CouleurRGB(200, 0, 0);
    const PicturesExemple p{Gravure(OptionsTypon::GravurePlanMasse), couleurs};
    EXPECT_EQ(A(p.CU1, 6, 2, 0, -4), static_cast<uint32_t>(couleurs[0]));
    EXPECT_EQ(A(p.CU2, 1.5, 5), static_cast<uint32_t>(couleurs[0]));
    EXPECT_EQ(A(p.CU1, 6, 2, 0, -10), Noir);
    EXPECT_EQ(A(p.CU1, 6, 2), Blanc);
}
