/*
 * Checks the artwork renderer on the test board by rendering through TyponImage and comparing
 * black and white pixels across engraving modes, faces, surface-mount drilling, negative texts,
 * pad and track coefficients, mirror and turns. Options() fixes the scale and the plane clearance
 * so that the pixel positions and widths used in the checks hold. The last two tests give a
 * picture and a page beyond their ranges and expect ErreurRendu with a named key, raised before
 * any pixel is written, any yield is made or the scratch picture is resized.
 */
#include "RenduEssai.h"
#include "core/render/ErreurRendu.h"

#include <gtest/gtest.h>

#include <string>

// The artwork renderers on the test board at 0.2 pixel per mil: a 200 x 140
// picture whose board rectangle runs from (20, 20) to (180, 120).
namespace {

constexpr uint32_t Noir = 0x000000;
constexpr uint32_t Blanc = 0xFFFFFF;

// EpaisseurPM shows only in the plane modes; it is fixed here so that the channel widths checked
// below hold.
OptionsTypon Options(int16_t mode = OptionsTypon::GravureNormale)
{
    OptionsTypon options;
    options.Echelle = 0.2;
    options.ModeGravure = mode;
    options.EpaisseurPM = 20;
    return options;
}

// Strict bounds leave out rows 20 and 120 and columns 20 and 180, where the outline is black in
// every mode and is not inverted.
bool DansLeCircuit(int32_t x, int32_t y) { return x > 20 && x < 180 && y > 20 && y < 120; }

TEST(RenduTypon, AnglaiseIsThePlaneArtworkInvertedInsideTheBoardOnly)
{
    for (const int16_t cu : {int16_t{1}, int16_t{2}}) {
        CircuitEssai essai;
        OptionsTypon plan = Options(OptionsTypon::GravurePlanMasse), anglaise = Options(OptionsTypon::GravureAnglaise);
        plan.Cu = anglaise.Cu = cu;
        const PixelsRendu p = TyponImage(essai, plan), a = TyponImage(essai, anglaise);
        ASSERT_EQ(p.Largeur, 200);
        int differents = 0;
        for (int32_t y = 0; y < p.Hauteur; ++y)
            for (int32_t x = 0; x < p.Largeur; ++x) {
                // Inside the board the anglaise pixel is the plane pixel with its 24 colour bits
                // flipped, black becoming white; outside it the two pictures must match.
                const uint32_t attendu = DansLeCircuit(x, y) ? (~p.At(x, y) & 0xFFFFFF) : p.At(x, y);
                differents += a.At(x, y) != attendu;
            }
        EXPECT_EQ(differents, 0) << "face " << cu;
        EXPECT_EQ(p.At(25, 115), Noir) << "the plane is copper";
        EXPECT_EQ(a.At(25, 115), Blanc);
        EXPECT_EQ(p.At(20, 60), Noir) << "the board edge is outlined in every mode";
        EXPECT_EQ(a.At(20, 60), Noir);
        EXPECT_EQ(p.At(10, 10), Blanc) << "the margins stay white";
    }
}

TEST(RenduTypon, NormalArtworkIsBlackCopperOnWhite)
{
    CircuitEssai essai;
    const PixelsRendu n = TyponImage(essai, Options());
    EXPECT_EQ(n.At(25, 115), Blanc);
    EXPECT_EQ(n.At(100, 36), Noir) << "the face-1 track";
    EXPECT_EQ(n.At(20, 60), Noir);
    // In the plane mode the track on row 36 keeps its copper and a white channel surrounds it,
    // with the plane beyond that channel.
    const PixelsRendu plan = TyponImage(essai, Options(OptionsTypon::GravurePlanMasse));
    EXPECT_EQ(plan.At(100, 36), Noir) << "the track stays copper inside its channel";
    EXPECT_EQ(plan.At(100, 36 - 5), Blanc) << "the channel: track half-width 4 pixels, isolation 2 more";
    EXPECT_EQ(plan.At(100, 36 - 7), Noir) << "then the plane";
}

TEST(RenduTypon, NegativeTextsAreCutOutOfThePlaneOnly)
{
    // The board's texts alone, drawn black in the normal artwork.
    CircuitEssai essai;
    // With components and tracks removed, the only black pixels strictly inside the board are the
    // texts' glyphs.
    essai.Circuit.Liste_Composant.clear();
    essai.Circuit.Liste_Piste.clear();
    OptionsTypon options = Options();
    const PixelsRendu normal = TyponImage(essai, options);
    options.TexteNegatif = true;
    EXPECT_EQ(TyponImage(essai, options), normal) << "without a plane TexteNegatif changes nothing";

    options.ModeGravure = OptionsTypon::GravurePlanMasse;
    const PixelsRendu negatif = TyponImage(essai, options);
    options.ModeGravure = OptionsTypon::GravureAnglaise;
    const PixelsRendu anglaise = TyponImage(essai, options);
    int glyphes = 0;
    for (int32_t y = 0; y < normal.Hauteur; ++y)
        for (int32_t x = 0; x < normal.Largeur; ++x)
            if (DansLeCircuit(x, y)) {
                const bool glyphe = normal.At(x, y) == Noir;
                glyphes += glyphe;
                // In the plane mode a glyph is cut as a white hole with no channel around it, so
                // every other inside pixel is plane black; the anglaise mode inverts that again.
                EXPECT_EQ(negatif.At(x, y), glyphe ? Blanc : Noir) << x << "," << y << ": no channel of their own";
                EXPECT_EQ(anglaise.At(x, y), glyphe ? Noir : Blanc) << x << "," << y;
            }
    // Guards against texts that drew nothing, which would pass every check above.
    EXPECT_GT(glyphes, 100);
}

TEST(RenduTypon, SurfaceMountPadsAreUndrilledInCmsMode)
{
    // C1 (face 3, pads on CU2) has its drilled pad at pixel (150, 56); R1's
    // through-hole pad at (40, 50) keeps its hole on both faces.
    CircuitEssai essai;
    for (const bool cms : {false, true}) {
        OptionsTypon options = Options();
        options.CmsMode = cms;
        options.Cu = 2;
        const PixelsRendu cu2 = TyponImage(essai, options);
        // Without CmsMode the hole of C1's pad is cut white; with it no hole is cut and the pad
        // stays black there.
        EXPECT_EQ(cu2.At(150, 56), cms ? Noir : Blanc) << "CmsMode " << cms;
        EXPECT_EQ(cu2.At(150, 50), Noir) << "the pad around it";
        EXPECT_EQ(cu2.At(40, 50), Blanc);
        options.Cu = 1;
        const PixelsRendu cu1 = TyponImage(essai, options);
        EXPECT_EQ(cu1.At(150, 50), Blanc) << "a face-3 component has no pads on CU1";
        EXPECT_EQ(cu1.At(40, 50), Blanc);
        EXPECT_EQ(cu1.At(40, 44), Noir);
    }
}

// The black run of `image` through (x, y), along the row or the column.
int Epaisseur(const PixelsRendu& image, int32_t x, int32_t y, bool verticale)
{
    // Scans 40 pixels either side of (x, y): a non-black pixel before the centre restarts the
    // count, and the first non-black pixel after it ends the count once black was found, so a
    // black centre gives the length of its run.
    int n = 0;
    for (int32_t k = -40; k <= 40; ++k) {
        const int32_t px = verticale ? x : x + k, py = verticale ? y + k : y;
        if (px >= 0 && py >= 0 && px < image.Largeur && py < image.Hauteur && image.At(px, py) == Noir)
            ++n;
        else if (k > 0 && n > 0)
            break;
        else if (k < 0)
            n = 0;
    }
    return n;
}

TEST(RenduTypon, PadAndTrackCoefficientsScaleTheCopper)
{
    CircuitEssai essai;
    // Texts are removed so that none of their pixels lengthen the measured runs.
    essai.Circuit.Liste_TexteCuivre.clear();
    OptionsTypon options = Options();
    const PixelsRendu un = TyponImage(essai, options);
    options.CoefPiste = 2;
    options.CoefPastille = 1.5;
    const PixelsRendu deux = TyponImage(essai, options);
    // Track 40 mil: 8 pixels, then 16; R1's round pad, radius 8 pixels, then 12.
    EXPECT_EQ(Epaisseur(un, 100, 36, true), 8);
    EXPECT_EQ(Epaisseur(deux, 100, 36, true), 16);
    // R1's pad is centred on (40, 50): radius 8 puts its left edge at column 32, radius 12 at
    // column 28.
    EXPECT_EQ(un.At(32, 50), Noir);
    EXPECT_EQ(un.At(31, 50), Blanc);
    EXPECT_EQ(deux.At(28, 50), Noir);
    EXPECT_EQ(deux.At(27, 50), Blanc);
}

TEST(RenduTypon, MirrorAndTurnsMapEveryPixel)
{
    CircuitEssai essai;
    essai.GarderPastillesR1();
    const PixelsRendu droit = TyponImage(essai, Options());

    OptionsTypon inverse = Options();
    inverse.Inverse = true;
    const PixelsRendu miroir = TyponImage(essai, inverse);
    // The mirror flips rows, so row y lands on row Hauteur - 1 - y with columns unchanged.
    for (int32_t y = 0; y < droit.Hauteur; ++y)
        for (int32_t x = 0; x < droit.Largeur; ++x)
            ASSERT_EQ(miroir.At(x, droit.Hauteur - 1 - y), droit.At(x, y)) << x << "," << y;

    for (const int16_t rotation : {int16_t{0}, int16_t{90}, int16_t{180}, int16_t{270}}) {
        OptionsTypon options = Options();
        options.Rotation = rotation;
        const PixelsRendu tourne = TyponImage(essai, options);
        const bool quart = rotation % 180 != 0;
        EXPECT_EQ(tourne.Largeur, quart ? 140 : 200) << rotation;
        EXPECT_EQ(tourne.Hauteur, quart ? 200 : 140) << rotation;
        // RepereImage gives each unturned pixel its place in the turned picture; only places
        // within the turned picture's width and height are compared.
        RepereImage repere;
        repere.InitPourEtendue(200, 140, rotation);
        for (int16_t y = 0; y < droit.Hauteur; ++y)
            for (int16_t x = 0; x < droit.Largeur; ++x) {
                int16_t tx = x, ty = y;
                repere.TransformerPoint(tx, ty);
                if (tx < tourne.Largeur && ty < tourne.Hauteur) {
                    ASSERT_EQ(tourne.At(tx, ty), droit.At(x, y)) << rotation << ": " << x << "," << y;
                }
            }
    }
}

TEST(RenduTypon, PictureBeyondSixteenBitsOnceTurnedIsRefusedUntouched)
{
    // 32767 pixels fit a picture, but turned by 180 degrees about its rounded
    // centre the left edge lands on 32768.
    CircuitEssai essai;
    ImageQt image(32767, 2);
    // A marked pixel makes any write by the refused call visible below.
    image.PSet(5, 1, 0x123456);
    const auto avant = image.LireLignesPixels();
    OptionsTypon options = Options();
    options.Rotation = 180;
    int cessions = 0;
    try {
        DessinerTyponImage(image, [&] { ++cessions; }, essai.Rendu, options);
        FAIL() << "refused";
    } catch (const ErreurRendu& erreur) {
        EXPECT_EQ(erreur.Cle.cle, "RenduImageHorsLimites");
    }
    EXPECT_EQ(image.LireLignesPixels(), avant) << "nothing drawn";
    // No yield either, so the turned size is checked before drawing starts.
    EXPECT_EQ(cessions, 0);
    options.Rotation = 0;
    // Unturned, the same picture draws without error, so the refusal comes from the turn alone.
    EXPECT_NO_THROW(DessinerTyponImage(image, {}, essai.Rendu, options));
}

TEST(RenduTypon, PageBeyondItsRangeIsRefusedBeforeAnyBand)
{
    CircuitEssai essai;
    struct Cas {
        double echelle;
        int32_t posX;
    };
    // Three ways past the page's range: a huge scale, and positions far to the right and far to
    // the left.
    for (const Cas cas : {Cas{3e6, 0}, Cas{0.2, 20'000'000}, Cas{0.2, -20'000'000}}) {
        PageEssai page(200, 140, TailleEcran{37, 23});
        const auto avant = page.Page.LireLignesPixels();
        OptionsTypon options = Options();
        options.Echelle = cas.echelle;
        try {
            ImprimerTypon(cas.posX, 0, page.Sortie, essai.Rendu, options);
            ADD_FAILURE() << "refused: " << cas.echelle << ", " << cas.posX;
        } catch (const ErreurRendu& erreur) {
            EXPECT_EQ(erreur.Cle.cle, "RenduPageHorsLimites");
        }
        EXPECT_EQ(page.Page.LireLignesPixels(), avant);
        // PageEssai builds the scratch picture 1 x 1, so a width of 1 shows that no band was
        // prepared.
        EXPECT_EQ(page.Brouillon.ScaleWidth(), 1) << "the scratch picture was never resized";
        EXPECT_EQ(page.Cessions, 0);
    }
}

} // namespace
