/*
 * Tests the software 3D renderer ListeObjets3D. Tourner turns every point from its stored
 * position, and Projection then maps each point to a picture position with a status. TraceLignes
 * and TraceSurfaces draw on a SurfaceTraits, whose Traits() list the segments drawn. Each drawing
 * test calls them in that order: Tourner, then Projection, then tracing. The file also tests
 * CouleurEclairee's shading, the row filling of TraceTriangle, and OrdrePeintre. OrdrePeintre must
 * give the same order as a literal selection sort.
 */
#include "SurfaceTraits.h"

#include "core/view3d/CreerSolides3D.h"
#include "core/view3d/ListeObjets3D.h"
#include "core/view3d/OrdrePeintre.h"
#include "core/view3d/RotationAxe.h"
#include "support/TriSelectionLitteral.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>

namespace {

using Trait = SurfaceTraits::Trait;

// A scene of one volume at the origin holding the given points.
ListeObjets3D ScenePoints(std::initializer_list<Vecteur3D> points)
{
    ListeObjets3D scene;
    Volume& v = scene.Objets.emplace_back();
    for (const Vecteur3D& p : points)
        v.AddPoint(p.X, p.Y, p.Z);
    return scene;
}

// The reference order comes from a literal selection sort on the same keys, compared with
// ClePlusGrande.
std::vector<int64_t> TriSelection(const std::vector<float>& cles) { return TriSelectionLitteral(cles, ClePlusGrande); }

}

TEST(Rendu3DTest, TurnOfTheScene)
{
    ListeObjets3D scene = ScenePoints({{0, 1, 0}, {0, -1, 0}});
    // With this pair of angles, (0, 1, 0) ends at (0, -1, 0).
    scene.Tourner(0, static_cast<float>(-3.14159265358979 / 2), static_cast<float>(3.14159265358979));
    EXPECT_NEAR(scene.Objets[0].Les_points[0].X, 0, 1e-6);
    EXPECT_NEAR(scene.Objets[0].Les_points[0].Y, -1, 1e-6);
    EXPECT_NEAR(scene.Objets[0].Les_points[0].Z, 0, 1e-6);
    // The turns do not add up, and an angle of 0 puts back the positions exactly.
    const float avant = scene.Objets[0].Les_points[0].Y;
    scene.Tourner(0, static_cast<float>(-3.14159265358979 / 2), static_cast<float>(3.14159265358979));
    EXPECT_EQ(scene.Objets[0].Les_points[0].Y, avant);
    scene.Tourner(0.3f, 1.2f, 0);
    EXPECT_EQ(scene.Objets[0].Les_points[0].Y, 1);
    EXPECT_EQ(scene.Objets[0].Les_points[0].X, 0);
    // A scene without points has nothing to turn about.
    ListeObjets3D vide;
    vide.Objets.emplace_back();
    vide.Tourner(0, 0, 1);
    EXPECT_TRUE(vide.Objets[0].Les_points.empty());
}

TEST(Rendu3DTest, ProjectionStatusAndPosition)
{
    struct Cas {
        Vecteur3D point;
        int16_t status;
        int16_t xe, ye;
    };
    // Picture 394 x 385, centre (197, 192). A failed point keeps its previous picture position.
    const Cas cas[] = {
        {{1, 2, 30}, Point::Visible, 214, 157},
        {{1, 2, 15}, Point::DevantEcran, 232, 122},
        {{1, 2, -30}, Point::DevantEcran, 180, 227},
        {{1, 2, 0}, Point::Echec, 11, 22},
        {{-197.0f / 35 * 2, 0, 30}, Point::HorsImage, 0, 192},
        {{0, 192.0f / 35 * 2, 30}, Point::HorsImage, 197, 0},
        {{1, 2, std::numeric_limits<float>::quiet_NaN()}, Point::Echec, 11, 22},
        {{5000, 0, 30}, Point::Echec, 11, 22},
    };
    // Each expected position fits x = 197 + 35·15·X/Z and y = 192 − 35·15·Y/Z. For example, (1, 2,
    // 30) gives 197 + 17.5 and 192 − 35. Z = 0 and NaN fail. X = 5000 at depth 30 lands about
    // 87500 columns away, beyond 16 bits, so it fails too. Depths 15 and -30 are marked
    // DevantEcran but still get a position. Column 0 and row 0 count as outside the picture.
    for (const Cas& c : cas) {
        ListeObjets3D scene = ScenePoints({c.point});
        Point& p = scene.Objets[0].Les_points[0];
        p.XE = 11;
        p.YE = 22;
        SurfaceTraits image(394, 385);
        scene.Tourner(0, 0, 0);
        scene.Projection(0, 0, 0, 0, 0, 15, 35, image);
        EXPECT_EQ(p.Status, c.status) << c.point.X << " " << c.point.Z;
        EXPECT_EQ(p.XE, c.xe) << c.point.X << " " << c.point.Z;
        EXPECT_EQ(p.YE, c.ye) << c.point.X << " " << c.point.Z;
    }
    // A failing YE keeps the XE just written.
    ListeObjets3D scene = ScenePoints({{1, 5000, 30}});
    SurfaceTraits image(394, 385);
    scene.Tourner(0, 0, 0);
    scene.Projection(0, 0, 0, 0, 0, 15, 35, image);
    EXPECT_EQ(scene.Objets[0].Les_points[0].Status, Point::Echec);
    EXPECT_EQ(scene.Objets[0].Les_points[0].XE, 214);
    EXPECT_EQ(scene.Objets[0].Les_points[0].YE, 0);
}

TEST(Rendu3DTest, EdgeDrawnWhenOneEndIsVisible)
{
    struct Cas {
        Vecteur3D a, b;
        bool trace;
    };
    // Depth 30 is visible, 15 on the screen plane, a point at x = -5.63 falls on column 0.
    const Cas cas[] = {{{1, 2, 30}, {1, 2, 15}, true},
                       {{1, 2, 15}, {1, 2, 30}, true},
                       {{-197.0f / 35 * 2, 0, 30}, {1, 2, 15}, false},
                       {{1, 2, 0}, {1, 2, 10}, false}};
    // An edge is drawn only when one end is Visible. A HorsImage end with a DevantEcran end draws
    // nothing.
    for (const Cas& c : cas) {
        ListeObjets3D scene = ScenePoints({c.a, c.b});
        // Point numbers start at 1.
        scene.Objets[0].AddLigne(1, 2, 0);
        scene.Objets[0].Coul = 0x123456;
        SurfaceTraits image(394, 385);
        scene.Tourner(0, 0, 0);
        scene.Projection(0, 0, 0, 0, 0, 15, 35, image);
        scene.TraceLignes(image);
        ASSERT_EQ(image.Traits().size(), c.trace ? 1u : 0u);
        if (c.trace) {
            const Point& p1 = scene.Objets[0].Les_points[0];
            const Point& p2 = scene.Objets[0].Les_points[1];
            EXPECT_EQ(image.Traits()[0], (Trait{p1.XE, p1.YE, p2.XE, p2.YE, 0x123456}));
        }
    }
}

TEST(Rendu3DTest, FaceSkippedOnlyWhenNoCornerIsVisible)
{
    struct Cas {
        float profondeurs[3];
        bool trace;
    };
    // All three corners at depth 10, in front of the screen plane, skip the face. So do failed
    // corners at depth 0.
    const Cas cas[] = {{{30, 30, 30}, true}, {{30, 10, 10}, true}, {{10, 10, 10}, false}, {{0, 10, 0}, false}};
    for (const Cas& c : cas) {
        ListeObjets3D scene =
            ScenePoints({{0, 0, c.profondeurs[0]}, {1, 0, c.profondeurs[1]}, {0, 1, c.profondeurs[2]}});
        scene.Objets[0].AddTriangle(1, 2, 3, 0);
        SurfaceTraits image(394, 385);
        scene.Tourner(0, 0, 0);
        scene.Projection(0, 0, 0, 0, 0, 15, 35, image);
        scene.TraceSurfaces(image, 0, 0, 204);
        EXPECT_EQ(!image.Traits().empty(), c.trace) << c.profondeurs[0] << " " << c.profondeurs[1];
    }
}

TEST(Rendu3DTest, ShadeFollowsTheAngleToTheLight)
{
    struct Cas {
        float cosinus;
        uint32_t couleur;
    };
    const int32_t gris = 192 + 256 * 192 + 65536 * 192;
    // Every expected colour fits a change of intensity × (cosine − 0.5) to each channel, held
    // within 0 to 255. With 204, cosine 1 gives 294, shown as 255. Cosine 0 gives 90, and cosine
    // 0.5 leaves 192.
    for (const Cas& c : {Cas{1, 0xFFFFFF}, Cas{0, 90 + 256 * 90 + 65536 * 90}, Cas{0.5f, 0xC0C0C0}}) {
        uint32_t couleur = 0;
        ASSERT_TRUE(ListeObjets3D::CouleurEclairee(gris, c.cosinus, 204, couleur));
        EXPECT_EQ(couleur, c.couleur) << c.cosinus;
    }
    // Channels are shaded alone: red 10 goes to 0, blue 250 to 255.
    uint32_t couleur = 0;
    // 200 × (0.6 − 0.5) adds 20 to each channel: 10 becomes 30, 100 becomes 120, and 250 is held
    // at 255.
    ASSERT_TRUE(ListeObjets3D::CouleurEclairee(10 + 256 * 100 + 65536 * 250, 0.6f, 200, couleur));
    EXPECT_EQ(couleur, 30u + 256 * 120 + 65536 * 255);
    EXPECT_FALSE(ListeObjets3D::CouleurEclairee(gris, std::numeric_limits<float>::quiet_NaN(), 204, couleur));

    // A face square to the light (both at direction 0) is white; a face along it, dark.
    ListeObjets3D scene = ScenePoints({{0, 0, 30}, {1, 0, 30}, {0, 1, 30}, {0, 0, 40}, {0, 1, 40}});
    scene.Objets[0].Coul = gris;
    scene.Objets[0].AddTriangle(1, 2, 3, 0);
    scene.Objets[0].AddTriangle(1, 4, 5, 0);
    scene.Objets[0].AddTriangle(1, 1, 2, 0);  // no area: skipped
    SurfaceTraits image(394, 385);
    scene.Tourner(0, 0, 0);
    scene.Projection(0, 0, 0, 0, 0, 15, 35, image);
    scene.TraceSurfaces(image, 0, 0, 204);
    std::set<uint32_t> couleurs;
    for (const Trait& t : image.Traits())
        couleurs.insert(t.Couleur);
    // Exactly two colours appear, so the triangle with no area draws nothing.
    EXPECT_EQ(couleurs, (std::set<uint32_t>{0xFFFFFF, 90 + 256 * 90 + 65536 * 90}));
    // Farthest first: the edge-on face (keys larger) is drawn before the square one.
    EXPECT_EQ(image.Traits().front().Couleur, 90u + 256 * 90 + 65536 * 90);
    EXPECT_EQ(image.Traits().back().Couleur, 0xFFFFFFu);
}

TEST(Rendu3DTest, TriangleRows)
{
    struct Cas {
        const char* nom;
        int16_t x1, y1, x2, y2, x3, y3;
        std::vector<Trait> traits;
    };
    const uint32_t c = 0x0000FF;
    const Cas cas[] = {
        {"flat", 10, 5, 2, 5, 6, 5, {{6, 5, 2, 5, c}, {6, 5, 10, 5, c}, {2, 5, 10, 5, c}}},
        // A top at (4, 0), B (0, 2), C (8, 4): row 2 is the upper part's last.
        {"general", 0, 2, 8, 4, 4, 0,
         {{4, 0, 4, 0, c}, {5, 1, 2, 1, c}, {6, 2, 0, 2, c}, {7, 3, 4, 3, c}, {8, 4, 8, 4, c},
          {4, 0, 0, 2, c}, {4, 0, 8, 4, c}, {0, 2, 8, 4, c}}},
        // yA = yB: filling starts at row yB + 1.
        {"flat top", 0, 0, 6, 0, 3, 2, {{4, 1, 2, 1, c}, {3, 2, 3, 2, c}, {6, 0, 0, 0, c}, {6, 0, 3, 2, c},
                                        {0, 0, 3, 2, c}}},
        // yB = yC: rows yA to yB, and nothing below.
        {"flat bottom", 3, 0, 0, 2, 6, 2, {{3, 0, 3, 0, c}, {2, 1, 4, 1, c}, {0, 2, 6, 2, c}, {3, 0, 6, 2, c},
                                           {3, 0, 0, 2, c}, {6, 2, 0, 2, c}}},
    };
    // Each expected list gives the filled rows from top to bottom, then the three edges. A
    // triangle on a single row gets only its edges.
    for (const Cas& k : cas) {
        SurfaceTraits image(20, 20);
        ListeObjets3D::TraceTriangle(k.x1, k.y1, k.x2, k.y2, k.x3, k.y3, c, image);
        EXPECT_EQ(image.Traits(), k.traits) << k.nom;
    }
}

TEST(Rendu3DTest, PainterOrderIsThatOfTheSelectionSort)
{
    // Larger keys come first. Among equal keys the later index comes first here: 2 before 0.
    EXPECT_EQ(OrdrePeintre({1, 2, 1, 3}), (std::vector<int64_t>{3, 1, 2, 0}));
    EXPECT_TRUE(OrdrePeintre({}).empty());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(OrdrePeintre({nan, 1, nan, 2}), TriSelection({nan, 1, nan, 2}));
    // The leading NaN at index 0 ends last.
    EXPECT_EQ(OrdrePeintre({nan, 1, nan, 2})[3], 0);

    // A fixed seed makes every run draw the same keys. Few distinct values give many ties, and
    // with 10 values about one key in ten is NaN.
    std::mt19937 hasard(1234);
    for (int taille : {1, 2, 3, 5, 8, 17, 64, 100, 257, 1000}) {
        for (int valeursDistinctes : {1, 3, 10, 1000}) {
            std::uniform_int_distribution<int> tirage(0, valeursDistinctes - 1);
            std::vector<float> cles(static_cast<size_t>(taille));
            for (float& cle : cles)
                cle = tirage(hasard) == 0 && valeursDistinctes == 10 ? nan : static_cast<float>(tirage(hasard));
            EXPECT_EQ(OrdrePeintre(cles), TriSelection(cles)) << taille << " " << valeursDistinctes;
        }
    }
}
