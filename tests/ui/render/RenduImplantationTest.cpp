/*
 * Checks the placement renderer by drawing the shared test board through ImplantationImage and
 * probing single pixels or colour counts at spots fixed by the 0.2 scale. Each test builds its own
 * CircuitEssai, adjusts the options from Options(), and compares against colours taken from the
 * board's colour sets and converted by Pixel. A refused render is expected as ErreurRendu, with
 * the picture left as it was. One test also renders the artwork, to show that both renderers treat
 * a linked text the same way.
 */
#include "RenduEssai.h"
#include "core/render/PixelCouleur.h"
#include "core/render/ErreurRendu.h"

#include <gtest/gtest.h>

// The placement picture of the test board at 0.2 pixel per mil: 200 x 140,
// board rectangle (20, 20) to (180, 120).
namespace {

// Every test starts here so that the pixel positions below hold; only the scale is set, and the
// other fields keep their defaults.
OptionsImplantation Options()
{
    OptionsImplantation options;
    options.Echelle = 0.2f;
    return options;
}

// The colour sets hold signed 32-bit values; the cast lets PixelDeCouleur give the value that
// PixelsRendu::At returns, so the two compare directly.
uint32_t Pixel(int32_t couleur) { return PixelDeCouleur(static_cast<uint32_t>(couleur)); }

TEST(RenduImplantation, ColourSetsPaintMarginsBoardEdgeAndGrid)
{
    CircuitEssai essai;
    const CouleursCircuit& c = essai.Couleurs;
    // One row per print colour mode: the colour expected on the margins, the board edge, the grid
    // dots and the face-1 track.
    struct Cas {
        int16_t mode;
        int32_t marges, bord, grille, cu1;
    };
    const int32_t blanc = CouleurRGB(255, 255, 255), noir = 0;
    for (const Cas cas : {Cas{0, c.CouleurMarges, c.CouleurBord, c.CouleurGrille, c.CouleursNormal[IndexCU1]},
                          Cas{1, blanc, c.CouleurBord, noir, c.CouleursImprCouleur[IndexCU1]},
                          Cas{2, blanc, noir, noir, c.CouleursImprNB[IndexCU1]}}) {
        OptionsImplantation options = Options();
        options.ModeCouleurImpr = cas.mode;
        options.GrilleVisible = true;
        const PixelsRendu image = ImplantationImage(essai, options);
        // (3, 3) lies in the margin, left of and above the board rectangle that starts at 20; (20,
        // 60) sits on its left edge.
        EXPECT_EQ(image.At(3, 3), Pixel(cas.marges)) << "mode " << cas.mode;
        EXPECT_EQ(image.At(20, 60), Pixel(cas.bord)) << "mode " << cas.mode;
        // Grid origin (130, 100) mil, pitch 100: dots at x = 6, 26, ... y = 0, 20, ...
        EXPECT_EQ(image.At(6, 0), Pixel(cas.grille)) << "mode " << cas.mode;
        // The pixel just left of a grid dot must still show the margin, so a dot covers no
        // neighbour there.
        EXPECT_EQ(image.At(5, 0), Pixel(cas.marges)) << "mode " << cas.mode;
        EXPECT_EQ(image.At(100, 36), Pixel(cas.cu1)) << "the face-1 track, mode " << cas.mode;
    }
}

TEST(RenduImplantation, EditorSettingsDrawAsTheSameExplicitOptions)
{
    CircuitEssai essai;
    // The view's scale differs from the 0.2 of Options(), so the picture's width shows which scale
    // was used; ImageFraiche is cleared so that the render can be seen to set it.
    essai.Vue.EchelleEcran = 0.24f;
    essai.Vue.ImageFraiche = false;
    essai.Reglages.Menu_LayersNum = {true, false, true, true};
    essai.Reglages.Menu_LayersCompo = ChoixSolides::Face1;
    essai.Reglages.Menu_Texte = ChoixTextes::Ref;
    essai.Reglages.Menu_TexteT = 10;
    essai.Reglages.Menu_LayersTexteF = true;
    essai.Reglages.Menu_GrilleVisible = false;

    // With ReglagesMenus the layers, texts, grid and scale come from the settings above; Rotation
    // and PFlipY are set only to show that the render overrides them.
    OptionsImplantation menus = Options();
    menus.ReglagesMenus = true;
    menus.Rotation = 90;
    menus.PFlipY = true;
    menus.ModeCouleurImpr = 1;
    const PixelsRendu image = ImplantationImage(essai, menus);
    EXPECT_TRUE(essai.Vue.ImageFraiche);
    // 200 pixels at 0.2 becomes 240 at 0.24; had the quarter turn been applied, the width would be
    // the shorter side.
    EXPECT_EQ(image.Largeur, 240) << "drawn at the editor's scale, unturned";

    // The same picture built from explicit fields, each chosen to match one of the settings given
    // to the editor above.
    OptionsImplantation explicites = Options();
    explicites.Echelle = 0.24f;
    explicites.LayerCU2 = false;
    explicites.SolFace2 = false;
    explicites.TxtValeur = false;
    explicites.TailleTexte = 10;
    explicites.FondTransparent = false;
    explicites.ModeCouleurImpr = 1;
    EXPECT_EQ(ImplantationImage(essai, explicites), image);
    // Turning face 2 back on must change the picture, so the equality above does not come from
    // settings that draw nothing.
    explicites.LayerCU2 = true;
    EXPECT_NE(ImplantationImage(essai, explicites), image) << "the settings do show";

    // What the caller reads back after a render with the editor's settings.
    DessinerImageCircuit(*ImageCircuit(essai, 0.24), {}, essai.Rendu, menus);
    // After a render with ReglagesMenus the options hold the scale that was used, with the turn
    // and the flip cleared.
    EXPECT_FLOAT_EQ(menus.Echelle, 0.24f);
    EXPECT_EQ(menus.Rotation, 0);
    EXPECT_FALSE(menus.PFlipY);
}

TEST(RenduImplantation, RealViewsKeepOneCopyOfATextOfBothFaces)
{
    // "B" of both faces at pixel (168, 104), Split clear: drawn mirrored in
    // the CU1 colour and plainly in the CU2 colour.
    CircuitEssai essai;
    const uint32_t cu1 = Pixel(essai.Couleurs.CouleursNormal[IndexCU1]);
    const uint32_t cu2 = Pixel(essai.Couleurs.CouleursNormal[IndexCU2]);
    // The text lies in a 21 x 21 window around (168, 104); counting each face's colour there shows
    // which copies were drawn.
    for (const int16_t vue : {int16_t{0}, int16_t{1}, int16_t{2}}) {
        OptionsImplantation options = Options();
        options.VueReelle = vue;
        const PixelsRendu image = ImplantationImage(essai, options);
        int n1 = 0, n2 = 0;
        for (int32_t y = 94; y < 115; ++y)
            for (int32_t x = 158; x < 179; ++x) {
                n1 += image.At(x, y) == cu1;
                n2 += image.At(x, y) == cu2;
            }
        // View 0 draws both copies, view 1 drops the CU1 copy and view 2 drops the CU2 copy.
        EXPECT_EQ(n1 > 0, vue != 1) << "real view " << vue;
        EXPECT_EQ(n2 > 0, vue != 2) << "real view " << vue;
    }
}

TEST(RenduImplantation, TurnsExchangeThePictureSides)
{
    CircuitEssai essai;
    for (const int16_t rotation : {int16_t{0}, int16_t{90}, int16_t{180}, int16_t{270}}) {
        OptionsImplantation options = Options();
        options.Rotation = rotation;
        const PixelsRendu image = ImplantationImage(essai, options);
        // A quarter turn swaps the 200 x 140 sides.
        EXPECT_EQ(image.Largeur, rotation % 180 ? 140 : 200) << rotation;
        EXPECT_EQ(image.Hauteur, rotation % 180 ? 200 : 140) << rotation;
        // The 20-pixel margin is the same on every side, so after any turn the board's top edge
        // lies on row 20 and the middle column crosses it.
        EXPECT_EQ(image.At(image.Largeur / 2, 20), Pixel(essai.Couleurs.CouleurBord)) << rotation;
    }
}

// The linked text of the test board (Lien 0, Valeur empty) draws as a free
// text holding the field would, and keeps its own Valeur.
TEST(RenduImplantation, LinkedTextIsDrawnWithoutWritingTheBoard)
{
    CircuitEssai lie;
    CircuitEssai libre;
    // The board's last copper text is its linked one; in the second board it is given Lien 8 and a
    // Valeur to hold the text outright.
    TexteCuivre& texteLibre = *libre.Circuit.Liste_TexteCuivre.back();
    texteLibre.Lien = 8;
    texteLibre.Valeur = "Auteur";
    OptionsTypon typon;
    typon.Echelle = 0.2;
    typon.Cu = 1;
    EXPECT_EQ(ImplantationImage(lie, Options()), ImplantationImage(libre, Options()));
    EXPECT_EQ(TyponImage(lie, typon), TyponImage(libre, typon));
    // Valeur is read after both renders, so a write by either renderer would show here.
    EXPECT_EQ(lie.Circuit.Liste_TexteCuivre.back()->Valeur, "");
}

TEST(RenduImplantation, GridWithoutBoundsIsRefusedBeforeDrawing)
{
    CircuitEssai essai;
    // A display pitch of 0 leaves the grid without bounds.
    essai.Vue.PasGrilleAff = 0;
    auto image = ImageCircuit(essai, 0.2);
    // A marked pixel makes any write by the refused call visible in the comparison below.
    image->PSet(1, 1, 0x123456);
    const auto avant = image->LireLignesPixels();
    OptionsImplantation options = Options();
    options.GrilleVisible = true;
    EXPECT_THROW(DessinerImageCircuit(*image, {}, essai.Rendu, options), ErreurRendu);
    EXPECT_EQ(image->LireLignesPixels(), avant);
    options.GrilleVisible = false;
    EXPECT_NO_THROW(DessinerImageCircuit(*image, {}, essai.Rendu, options)) << "a hidden grid needs no bounds";
}

} // namespace
