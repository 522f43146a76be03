#include "RenduEssai.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

// Printing through screen-sized bands must give, pixel for pixel, the picture
// drawn in one piece: every band redraws the whole board offset by its place,
// and the upside-down passes land where the whole picture's would.
namespace {

constexpr double Echelle = 0.2;  // the test board is 200 x 140 pixels
constexpr TailleEcran PetitEcran{37, 23};

// The test board's artwork with a ground-plane clearance of 16 mil, printed
// through bands of the screen's size, against the one-piece picture.
void VerifierTyponEnBandes(OptionsTypon options, TailleEcran ecran)
{
    options.EpaisseurPM = 16;
    CircuitEssai essai;
    const PixelsRendu image = TyponImage(essai, options);
    PageEssai page(image.Largeur, image.Hauteur, ecran);
    ImprimerTypon(PageEssai::PosX, PageEssai::PosY, page.Sortie, essai.Rendu, options);
    EXPECT_EQ(page.Dessin(image.Largeur, image.Hauteur), image);
}

class RenduBandes : public ::testing::TestWithParam<std::tuple<int16_t, bool>> {
protected:
    int16_t Rotation() const { return std::get<0>(GetParam()); }
    bool Miroir() const { return std::get<1>(GetParam()); }
};

TEST_P(RenduBandes, ArtworkPrintedInBandsIsTheOnePiecePicture)
{
    for (const int16_t mode : {OptionsTypon::GravureNormale, OptionsTypon::GravurePlanMasse,
                               OptionsTypon::GravureAnglaise}) {
        for (const int16_t cu : {int16_t{1}, int16_t{2}}) {
            SCOPED_TRACE("mode " + std::to_string(mode) + ", face " + std::to_string(cu));
            CircuitEssai essai;
            OptionsTypon options;
            options.Cu = cu;
            options.Inverse = Miroir();
            options.Rotation = Rotation();
            options.Echelle = Echelle;
            options.ModeGravure = mode;
            options.EpaisseurPM = 20;
            options.TexteNegatif = cu == 2;
            options.CmsMode = true;
            const PixelsRendu image = TyponImage(essai, options);

            PageEssai page(image.Largeur, image.Hauteur, PetitEcran);
            ImprimerTypon(PageEssai::PosX, PageEssai::PosY, page.Sortie, essai.Rendu, options);
            EXPECT_EQ(page.Dessin(image.Largeur, image.Hauteur), image);
            EXPECT_TRUE(page.BordIntact(image.Largeur, image.Hauteur)) << "nothing is placed beyond the drawing";
            const int bandes = (image.Largeur / 37 + 1) * (image.Hauteur / 23 + 1);
            EXPECT_EQ(page.Cessions, bandes) << "one yield after each band";
        }
    }
}

TEST_P(RenduBandes, PlacementPrintedInBandsIsTheOnePiecePicture)
{
    // Bodies and leads are one-pixel lines, solid on the near face and in the
    // hidden-face style on the other (the dotted pen, or solid): the band
    // edges cut them, and their pixels and dots must not move there.
    for (const int16_t faceCachee : {SurfaceDessin::StylePointille, SurfaceDessin::StylePlein}) {
        for (const int16_t vue : {int16_t{0}, int16_t{1}, int16_t{2}}) {
            SCOPED_TRACE("real view " + std::to_string(vue) + ", hidden-face style " + std::to_string(faceCachee));
            CircuitEssai essai;
            essai.Vue.StyleFaceCachee = faceCachee;
            OptionsImplantation options;
            options.Rotation = Rotation();
            options.PFlipY = Miroir();
            options.Echelle = static_cast<float>(Echelle);
            options.GrilleVisible = true;
            options.FondTransparent = vue != 1;
            options.VueReelle = vue;
            options.ModeCouleurImpr = vue;
            const PixelsRendu image = ImplantationImage(essai, options);

            PageEssai page(image.Largeur, image.Hauteur, PetitEcran);
            ImprimerImplantation(PageEssai::PosX, PageEssai::PosY, page.Sortie, essai.Rendu, options);
            EXPECT_EQ(page.Dessin(image.Largeur, image.Hauteur), image);
            EXPECT_TRUE(page.BordIntact(image.Largeur, image.Hauteur));
            const int bandes = (image.Largeur / 37 + 1) * (image.Hauteur / 23 + 1);
            EXPECT_EQ(page.Cessions, 2 * bandes) << "a yield before placing each band and one after";
        }
    }
}

TEST_P(RenduBandes, EveryBandSizeGivesTheOnePiecePicture)
{
    // Odd sizes, one-pixel-high bands and remainders, bands smaller than a
    // pad: wide tracks, pad circles and bodies are cut everywhere and must not
    // move a pixel.
    for (const TailleEcran ecran : {TailleEcran{13, 7}, TailleEcran{61, 1}, TailleEcran{199, 139},
                                    TailleEcran{64, 47}, TailleEcran{37, 23}, TailleEcran{5, 1}, TailleEcran{1, 71}}) {
        for (const int16_t mode : {OptionsTypon::GravureNormale, OptionsTypon::GravurePlanMasse,
                                   OptionsTypon::GravureAnglaise}) {
            SCOPED_TRACE("band " + std::to_string(ecran.Largeur) + " x " + std::to_string(ecran.Hauteur) + ", mode " +
                         std::to_string(mode));
            OptionsTypon options;
            options.Inverse = Miroir();
            options.Rotation = Rotation();
            options.Echelle = Echelle;
            options.ModeGravure = mode;
            VerifierTyponEnBandes(options, ecran);
        }
        CircuitEssai essai;
        OptionsImplantation options;
        options.Rotation = Rotation();
        options.PFlipY = Miroir();
        options.Echelle = static_cast<float>(Echelle);
        options.GrilleVisible = true;
        const PixelsRendu image = ImplantationImage(essai, options);
        PageEssai page(image.Largeur, image.Hauteur, ecran);
        ImprimerImplantation(PageEssai::PosX, PageEssai::PosY, page.Sortie, essai.Rendu, options);
        EXPECT_EQ(page.Dessin(image.Largeur, image.Hauteur), image) << "placement, band " << ecran.Largeur;
    }
}

INSTANTIATE_TEST_SUITE_P(Rotations, RenduBandes,
                         ::testing::Combine(::testing::Values<int16_t>(0, 90, 180, 270), ::testing::Bool()),
                         [](const auto& info) {
                             return "Rotation" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "Miroir" : "");
                         });

TEST(RenduBandes, LargerScaleAndScreenSizedBandsGiveTheOnePiecePicture)
{
    // At a scale where pens are tens of pixels wide and texts turned by 30
    // degrees are large, through bands of a small screen and of odd sizes.
    // Bands one pixel wide or high put a seam beside every pixel: a band
    // that only a track's round end, a pad's rim or a turned text's corner
    // reaches must still draw that object.
    for (const TailleEcran ecran : {TailleEcran{640, 480}, TailleEcran{333, 97}, TailleEcran{1, 910},
                                    TailleEcran{1300, 1}}) {
        for (const int16_t mode : {OptionsTypon::GravureNormale, OptionsTypon::GravurePlanMasse}) {
            SCOPED_TRACE("band " + std::to_string(ecran.Largeur) + " x " + std::to_string(ecran.Hauteur) + ", mode " +
                         std::to_string(mode));
            OptionsTypon options;
            options.Echelle = 1.3;
            options.ModeGravure = mode;
            VerifierTyponEnBandes(options, ecran);
        }
    }
}

TEST(RenduBandes, AScratchPictureEmptiedBeforeThePrintGivesTheSameDrawing)
{
    // The print dialogs empty the scratch picture before each face: the texts
    // are measured through it before any band has given it a size.
    CircuitEssai essai;
    OptionsTypon typon;
    typon.Echelle = 1.3;
    typon.ModeGravure = OptionsTypon::GravurePlanMasse;
    typon.EpaisseurPM = 16;
    const PixelsRendu artwork = TyponImage(essai, typon);
    PageEssai pageTypon(artwork.Largeur, artwork.Hauteur, TailleEcran{333, 97});
    pageTypon.Brouillon.Redimensionner(0, 0);
    ImprimerTypon(PageEssai::PosX, PageEssai::PosY, pageTypon.Sortie, essai.Rendu, typon);
    EXPECT_EQ(pageTypon.Dessin(artwork.Largeur, artwork.Hauteur), artwork);

    OptionsImplantation implantation;
    implantation.Echelle = 1.3f;
    implantation.PFlipY = true;
    const PixelsRendu placement = ImplantationImage(essai, implantation);
    PageEssai pagePlacement(placement.Largeur, placement.Hauteur, TailleEcran{333, 97});
    pagePlacement.Brouillon.Redimensionner(0, 0);
    ImprimerImplantation(PageEssai::PosX, PageEssai::PosY, pagePlacement.Sortie, essai.Rendu, implantation);
    EXPECT_EQ(pagePlacement.Dessin(placement.Largeur, placement.Hauteur), placement);
}

TEST(RenduBandes, AScratchPictureClearedInAnotherColourStillGivesAWhiteArtwork)
{
    // A band is cleared in the scratch picture's BackColor; the artwork's
    // paper is white whatever that colour is.
    CircuitEssai essai;
    OptionsTypon options;
    options.Echelle = Echelle;
    const PixelsRendu image = TyponImage(essai, options);
    PageEssai page(image.Largeur, image.Hauteur, PetitEcran);
    page.Brouillon.BackColor(0x808080);
    ImprimerTypon(PageEssai::PosX, PageEssai::PosY, page.Sortie, essai.Rendu, options);
    EXPECT_EQ(page.Dessin(image.Largeur, image.Hauteur), image);
}

TEST(RenduBandes, ExactMultipleOfTheScreenSkipsTheEmptyLastBands)
{
    // 200 x 140 through a 40 x 35 screen: the last column and row would be
    // 0 wide or high; they place nothing and cost no yield.
    CircuitEssai essai;
    OptionsTypon options;
    options.Echelle = Echelle;
    const PixelsRendu image = TyponImage(essai, options);
    ASSERT_EQ(image.Largeur, 200);
    ASSERT_EQ(image.Hauteur, 140);

    PageEssai page(200, 140, TailleEcran{40, 35});
    ImprimerTypon(PageEssai::PosX, PageEssai::PosY, page.Sortie, essai.Rendu, options);
    EXPECT_EQ(page.Dessin(200, 140), image);
    EXPECT_EQ(page.Cessions, 5 * 4);
    EXPECT_EQ(page.Brouillon.ScaleWidth(), 40) << "the scratch picture keeps the last band drawn";
    EXPECT_EQ(page.Brouillon.ScaleHeight(), 35);
}

} // namespace
