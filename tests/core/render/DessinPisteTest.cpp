/*
 * Checks how copper tracks are drawn: which face goes to which colour and layer, how the pen width
 * follows from track width and scale, how nodes are joined, and how artworks select, mirror and
 * offset a track. Each case draws one track built by Trace onto in-memory surfaces and reads back
 * pixels, boxes or the pen width.
 */
#include "core/editor/ReglesVue.h"
#include "core/model/VueCircuit.h"
#include "core/render/DessinPiste.h"

#include "SurfaceMemoire.h"

#include <gtest/gtest.h>

namespace {

// Five distinct colours, so each drawn pixel tells which index of the set it came from.
const JeuCouleurs Couleurs{CouleurRGB(10, 0, 0), CouleurRGB(20, 0, 0), CouleurRGB(30, 0, 0), CouleurRGB(40, 0, 0),
                           CouleurRGB(50, 0, 0)};

Piste Trace(int16_t face, int16_t largeur, std::initializer_list<std::pair<int16_t, int16_t>> noeuds)
{
    Piste p;
    p.Face = face;
    p.Largeur = largeur;
    for (const auto& [x, y] : noeuds)
        p.AddNoeud(x, y);
    return p;
}

} // namespace

TEST(DessinPiste, ColourAndLayerByFace)
{
    struct Cas {
        int16_t face;
        JeuLayers layers;
        int couleur; // -1: not drawn
    };
    // Face 1 draws in the CU1 colour only when the first layer flag is on, face 2 in CU2 only with
    // the second flag; face 3 shows in neither colour even with every flag on.
    const Cas table[] = {
        {1, {true, false, true, true}, IndexCU1}, {1, {false, true, true, true}, -1},
        {2, {false, true, true, true}, IndexCU2}, {2, {true, false, true, true}, -1},
        {3, {true, true, true, true}, -1},
    };
    for (const auto& c : table) {
        SurfaceMemoire s(200, 200);
        Dess2(Trace(c.face, 50, {{100, 100}, {900, 100}}), s, RepereImage{}, Couleurs, c.layers, 0.12f);
        for (int index : {IndexCU1, IndexCU2})
            EXPECT_EQ(s.Compte(static_cast<uint32_t>(Couleurs[index])) > 0, index == c.couleur)
                << "face " << c.face << " colour " << index;
    }
}

TEST(DessinPiste, WidthIsTruncatedWithOnePixelAtLeast)
{
    struct Cas {
        int16_t largeur;
        float echelle;
        int32_t pixels;
    };
    // The zoom scales 0.12 x 1, 2, 5 and 10 held as floats lie just below
    // their decimal values. The product, held in single precision too, comes
    // back to the whole pixel at zooms 1 and 2 (in double, 50 mil at zoom 1
    // would be 5.9999999 pixels, drawn 5 wide), and stays below it at zooms 5
    // and 10, where 0.6f and 1.2f are further off.
    auto zoom = [](int16_t entree) {
        VueCircuit vue;
        AppliquerZoom(vue, entree);
        return vue.EchelleEcran;
    };
    const float zoom1 = zoom(0), zoom2 = zoom(1), zoom5 = zoom(2), zoom10 = zoom(3);
    // Width times scale, truncated: 9 mil at zoom 1 gives 1.08, drawn 1; 1000 mil at zoom 5 falls
    // just below 600, drawn 599; 5 mil at zoom 1 gives 0.6, raised to the one-pixel minimum.
    const Cas table[] = {
        {9, zoom1, 1},       {50, zoom1, 6},      {1000, zoom1, 120},  {9, zoom2, 2},      {50, zoom2, 12},
        {1000, zoom2, 240},  {9, zoom5, 5},       {50, zoom5, 29},     {1000, zoom5, 599}, {9, zoom10, 10},
        {50, zoom10, 59},    {1000, zoom10, 1199}, {5, zoom1, 1},      {100, 1.25f, 125},  {50, 0.5f, 25},
    };
    // The editor view, the picture and the page must each reach the same width.
    for (const Cas& c : table) {
        SurfaceMemoire ecran(50, 50), image(50, 50), bande(50, 50);
        const Piste piste = Trace(1, c.largeur, {{0, 0}, {10, 10}});
        Dess(piste, ecran, Couleurs, {true, true, true, true}, c.echelle, 0, 0, 0, 0, 0, 0);
        Dess2(piste, image, RepereImage{}, Couleurs, {true, true, true, true}, c.echelle);
        Dess3(piste, 0, 0, bande, RepereImpr{}, Couleurs, {true, true, true, true}, c.echelle);
        EXPECT_EQ(ecran.DrawWidth(), c.pixels) << c.largeur << " at " << c.echelle;
        EXPECT_EQ(image.DrawWidth(), c.pixels) << c.largeur << " at " << c.echelle << " on a picture";
        EXPECT_EQ(bande.DrawWidth(), c.pixels) << c.largeur << " at " << c.echelle << " on a page";
    }
    // Artwork: (50 x 1 + 40) x 0.25 = 22.5 pixels, drawn 22 wide.
    SurfaceMemoire typon(50, 50);
    Typon(Trace(2, 50, {{0, 0}, {10, 10}}), typon, RepereImage{}, 0, 2, 0.25, 1440, 40, 1, -1);
    EXPECT_EQ(typon.DrawWidth(), 22);
}

TEST(DessinPiste, NodesJoinedFromEachToTheOneBefore)
{
    SurfaceMemoire seul(100, 100);
    Dess2(Trace(1, 10, {{100, 100}}), seul, RepereImage{}, Couleurs, {true, true, true, true}, 0.5f);
    EXPECT_EQ(seul.Compte(static_cast<uint32_t>(Couleurs[IndexCU1])), 0) << "one node draws nothing";

    SurfaceMemoire ecran(200, 200);
    // The scroll (50, 50) comes off before scaling by 0.5: (100, 100) lands at (25, 25) and (300,
    // 200) at (125, 75), so the box spans both segments.
    Dess(Trace(1, 8, {{100, 100}, {300, 100}, {300, 200}}), ecran, Couleurs, {true, true, true, true}, 0.5f, 50, 50,
         0, 0, 0, 0);
    EXPECT_EQ(ecran.CadreDe(static_cast<uint32_t>(Couleurs[IndexCU1])), (SurfaceMemoire::Cadre{25, 25, 125, 75}));
}

TEST(DessinPiste, ArtworksDrawTheirOwnFaceMirroredAndOffset)
{
    const Piste piste = Trace(1, 10, {{100, 100}, {300, 100}});
    SurfaceMemoire autre(400, 400);
    // A face-1 track drawn for the Cu 2 artwork leaves no pixel of colour 0.
    Typon(piste, autre, RepereImage{}, 0, 2, 1, 1440, 0, 1, -1);
    EXPECT_EQ(autre.Compte(0), 0) << "absent from the other face's artwork";

    SurfaceMemoire image(400, 400);
    // On its own face, mirrored at 400: y 100 becomes 400 - 1 - 100 = 299 while x keeps 100..300.
    Typon(piste, image, RepereImage{}, 0, 1, 1, 1440, 0, 1, 400);
    EXPECT_EQ(image.CadreDe(0), (SurfaceMemoire::Cadre{100, 299, 300, 299}));

    SurfaceMemoire bande(400, 400);
    RepereImpr repere;
    repere.Init(0, 0, 0, 0, 90);
    // The band turns the track a quarter and then shifts it by (350, 10), so the horizontal track
    // becomes a vertical at x 250.
    ImprTypon(piste, 350, 10, bande, repere, 0, 1, 1, 1440, 0, 1, 400);
    EXPECT_EQ(bande.CadreDe(0), (SurfaceMemoire::Cadre{250, 109, 250, 309})) << "turned to x -100, y 100..300";
}
