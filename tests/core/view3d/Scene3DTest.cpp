/*
 * Checks how a component type's solids become placed 3D volumes in a `ListeObjets3D`, first one
 * component through `AjouterComposant3D`, then whole scenes through `ConstruireScene3DCircuit` and
 * `ConstruireScene3DTypeCompo`. Each test builds a type from helper solids, builds the scene at a
 * scale of 1/250, and compares the volume's origin (`vrai_X/Y/Z`) with its points, which sit
 * relative to that origin. Extents are gathered with `Etendue` so that the checks do not depend on
 * point order, except where an index or point number is pinned on purpose.
 */
#include "core/model/EtatCircuit.h"
#include "core/view3d/AjouterComposant3D.h"
#include "core/view3d/ListeObjets3D.h"
#include "core/view3d/RotationAxe.h"
#include "core/view3d/Scenes3D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

// Wraps the solids in a fresh shared type, as `Composant::typec` and the preview builder take one;
// `etirable` defaults to a plain, non-stretchable type.
std::shared_ptr<TypeCompo> TypeAvec(std::vector<Solide> solides, bool etirable = false)
{
    auto type = std::make_shared<TypeCompo>();
    type->Liste_Solide = std::move(solides);
    type->Etirable = etirable;
    return type;
}

// A solid of `Typ` 0 with the given sizes and `Z`, coloured 0x102030 so that the tests can tell
// its volume's `Coul` from the grey board and grid.
Solide Boite(int16_t tx, int16_t ty, int16_t tz, int16_t z)
{
    Solide s;
    s.Typ = 0;
    s.TX = tx;
    s.TY = ty;
    s.TZ = tz;
    s.Z = z;
    s.Couleur3D = 0x102030;
    return s;
}

// Starts inverted, so the first `Ajouter` sets both bounds; with no values `min` stays above
// `max`.
struct Etendue {
    float min = 1e30f, max = -1e30f;
    void Ajouter(float v)
    {
        min = std::min(min, v);
        max = std::max(max, v);
    }
};

}

// The same 100 × 200 × 300 box on faces 1 to 4: faces 1 and 3 stand it from 0 up to 1.2 with its
// origin at +0.1, while faces 2 and 4 hang it from 0 down to −1.2 with its origin at −0.1, with y
// mirrored.
TEST(Scene3DTest, BoxOnEachFace)
{
    struct Cas {
        int16_t face;
        float hauteur, zMin, zMax, yMin, yMax;
    };
    // 250 units per scene unit: position 1000 gives 4, and sizes 100 and 200 give half-widths 0.2
    // and 0.4.
    const float s = 1.0f / 250;
    for (const Cas c : {Cas{1, 0.1f, 0, 1.2f, -0.4f, 0.4f}, Cas{3, 0.1f, 0, 1.2f, -0.4f, 0.4f},
                        Cas{2, -0.1f, -1.2f, 0, -0.4f, 0.4f}, Cas{4, -0.1f, -1.2f, 0, -0.4f, 0.4f}}) {
        Composant compo;
        compo.typec = TypeAvec({Boite(100, 200, 300, 150)});
        compo.X = compo.Y = 1000;
        compo.Face = c.face;
        ListeObjets3D scene;
        AjouterComposant3D(scene, compo, s, Segments3D::Selon(false));
        ASSERT_EQ(scene.Objets.size(), 1u);
        const Volume& v = scene.Objets[0];
        EXPECT_NEAR(v.vrai_X, 4, 1e-6);
        EXPECT_NEAR(v.vrai_Y, 4, 1e-6);
        EXPECT_NEAR(v.vrai_Z, c.hauteur, 1e-6);
        EXPECT_EQ(v.Coul, 0x102030);
        Etendue x, y, z;
        for (const Point& p : v.Les_points) {
            x.Ajouter(p.vrai_X);
            y.Ajouter(p.vrai_Y);
            z.Ajouter(p.vrai_Z);
        }
        EXPECT_NEAR(x.min, -0.2f, 1e-6);
        EXPECT_NEAR(x.max, 0.2f, 1e-6);
        EXPECT_NEAR(y.min, c.yMin, 1e-5);
        EXPECT_NEAR(y.max, c.yMax, 1e-5);
        EXPECT_NEAR(z.min, c.zMin, 1e-5) << c.face;
        EXPECT_NEAR(z.max, c.zMax, 1e-5) << c.face;
        // Turned over, the first corner (-x, -y, bottom) comes to (-x, +y, top-down).
        const float signe = c.face == 2 || c.face == 4 ? -1.0f : 1.0f;
        EXPECT_NEAR(v.Les_points[0].vrai_Y, signe * -0.4f, 1e-5);
    }
}

// A stretchable type is placed at the midpoint of (X, Y) and (X2, Y2) and turned by the angle from
// the first end to the second; equal ends give angle 0.
TEST(Scene3DTest, StretchableCentreAndAngle)
{
    struct Cas {
        int16_t x, y, x2, y2;
        float cx, cy, angle;
    };
    // Centres are whole units, rounded half to even: 20001.5 becomes 20002, 20002.5 becomes 20002
    // and 3.5 becomes 4. The angle uses the ends as given, so (20001, 3) to (20004, 4) gives
    // atan2(1, 3) ≈ 0.3218.
    const Cas cas[] = {{1000, 500, 200, 500, 600, 500, 3.14159265f},
                       {500, 200, 500, 1000, 500, 600, 1.570796326794897f},
                       {500, 1000, 500, 200, 500, 600, 4.712388980384691f},
                       {500, 500, 500, 500, 500, 500, 0},
                       {0, 0, 100, -100, 50, -50, -0.785398163f},
                       {20001, 0, 20002, 0, 20002, 0, 0},
                       {20001, 3, 20004, 4, 20002, 4, 0.32175055f}};
    for (const Cas& c : cas) {
        Composant compo;
        // A box 4 units long along x shows the angle by where its corner 2 goes.
        compo.typec = TypeAvec({Boite(1000, 0, 0, 0)}, true);
        compo.X = c.x;
        compo.Y = c.y;
        compo.X2 = c.x2;
        compo.Y2 = c.y2;
        compo.angle = 45;  // not used by a stretchable type
        ListeObjets3D scene;
        AjouterComposant3D(scene, compo, 1.0f / 250, Segments3D::Selon(false));
        const Volume& v = scene.Objets.at(0);
        // Exact equality: the builder's centre must divide by 250 exactly as this expected value
        // does.
        EXPECT_EQ(v.vrai_X, c.cx / 250) << c.x;
        EXPECT_EQ(v.vrai_Y, c.cy / 250) << c.x;
        const Point& coin = v.Les_points[1];  // (+2, 0) before the turn
        EXPECT_NEAR(coin.vrai_X, 2 * std::cos(c.angle), 1e-5) << c.x;
        EXPECT_NEAR(coin.vrai_Y, 2 * std::sin(c.angle), 1e-5) << c.x;
    }
}

// Each body type is built on its own axis, with sizes read through `TX`, `TY` and `TZ`. For
// instance, the lying cylinder takes its length 500/250 = 2 along x from `TX` and its diameter 1
// from `TY`. The point counts, 32 and 96, match a 15-segment cylinder and a 12 × 8 torus in
// Solides3DTest, which is what `Segments3D::Selon(false)` is expected to give.
TEST(Scene3DTest, SolidTypesAndAxes)
{
    struct Cas {
        Solide solide;
        size_t points;
        Vecteur3D taille;  // extent along x, y, z of the built body
    };
    const auto solide = [](int16_t typ, int16_t tx, int16_t ty, int16_t tz) {
        Solide s;
        s.Typ = typ;
        s.TX = tx;
        s.TY = ty;
        s.TZ = tz;
        return s;
    };
    const Cas cas[] = {
        {solide(1, 500, 250, 0), 32, {2, 1, 1}},        // lying cylinder: axis along x
        {solide(2, 250, 0, 500), 32, {1, 1, 2}},        // standing cylinder: axis along z
        {solide(3, 250, 1250, 0), 96, {1, 5, 5}},       // vertical torus: axis along x
        {solide(4, 1250, 0, 250), 96, {5, 5, 1}},       // flat torus: axis along z
    };
    for (const Cas& c : cas) {
        Composant compo;
        // Solids of types 5 and 7 sit beside the checked one, and the single volume expected shows
        // that they add none.
        compo.typec = TypeAvec({c.solide, solide(5, 10, 10, 10), solide(7, 10, 10, 10)});
        ListeObjets3D scene;
        AjouterComposant3D(scene, compo, 1.0f / 250, Segments3D::Selon(false));
        ASSERT_EQ(scene.Objets.size(), 1u) << c.solide.Typ;
        Etendue x, y, z;
        for (const Point& p : scene.Objets[0].Les_points) {
            x.Ajouter(p.vrai_X);
            y.Ajouter(p.vrai_Y);
            z.Ajouter(p.vrai_Z);
        }
        EXPECT_EQ(scene.Objets[0].Les_points.size(), c.points);
        // The 0.05 tolerance leaves room for rims sampled at a finite number of steps.
        EXPECT_NEAR(x.max - x.min, c.taille.X, 0.05) << c.solide.Typ;
        EXPECT_NEAR(y.max - y.min, c.taille.Y, 0.05) << c.solide.Typ;
        EXPECT_NEAR(z.max - z.min, c.taille.Z, 0.05) << c.solide.Typ;
    }
}

// A board scene holds the board as object 0, followed by one volume per body solid; here that is
// two boxes, so three objects.
TEST(Scene3DTest, BoardScene)
{
    EtatCircuit circuit;
    auto compo = std::make_shared<Composant>();
    compo->typec = TypeAvec({Boite(100, 100, 100, 50), Boite(10, 10, 10, 0)});
    circuit.Liste_Composant.push_back(compo);
    ListeObjets3D scene;
    // Five stale objects beforehand check that the builder replaces the scene's contents instead
    // of appending to them.
    scene.Objets.resize(5);  // whatever was there goes
    ConstruireScene3DCircuit(scene, circuit, false, false);
    ASSERT_EQ(scene.Objets.size(), 3u);
    const Volume& plaque = scene.Objets[0];
    EXPECT_EQ(plaque.Coul, 192 + 256 * 192 + 65536 * 192);
    EXPECT_EQ(plaque.Les_points.size(), 8u);
    EXPECT_EQ(plaque.Les_lignes.size(), 12u);
    EXPECT_TRUE(plaque.Les_triangles.empty());
    // The board inside its 400-mil margins: 5900 by 3950 mil centred at (3350, 2375).
    EXPECT_NEAR(plaque.vrai_X, 13.4f, 1e-5);
    EXPECT_NEAR(plaque.vrai_Y, 9.5f, 1e-5);
    EXPECT_NEAR(plaque.vrai_Z, 0.1f, 1e-6);
    // Point 7 (index 6) holds the board's half-extents, 5900/2/250 = 11.8 and 3950/2/250 = 7.9, at
    // height 0.1.
    EXPECT_NEAR(plaque.Les_points[6].vrai_X, 11.8f, 1e-5);
    EXPECT_NEAR(plaque.Les_points[6].vrai_Y, 7.9f, 1e-5);
    EXPECT_NEAR(plaque.Les_points[6].vrai_Z, 0.1f, 1e-6);

    // A rebuild with both flags set still yields three objects, and the board gains 12 faces.
    ConstruireScene3DCircuit(scene, circuit, true, true);
    ASSERT_EQ(scene.Objets.size(), 3u);
    EXPECT_EQ(scene.Objets[0].Les_triangles.size(), 12u);
}

// The preview of a type stands on a 30 × 30 grid of points spaced 100 units apart, numbered from 1
// row by row. Point n lies at x = ((n−1) mod 30)·100 and y = ⌊(n−1)/30⌋·100, so point 871 is at
// (0, 2900). The grid has 29 × 29 cells with two faces each, giving 1682 faces, and 4 border
// edges.
TEST(Scene3DTest, TypePreviewSquare)
{
    const float s = 1.0f / 250;
    ListeObjets3D scene;
    scene.Objets.resize(4);
    ConstruireScene3DTypeCompo(scene, TypeAvec({}), true, false);
    ASSERT_EQ(scene.Objets.size(), 1u) << "a type without solids shows the square alone";
    const Volume& grille = scene.Objets[0];
    EXPECT_EQ(grille.Coul, 192 + 256 * 192 + 65536 * 192);
    EXPECT_EQ(grille.vrai_X, 0);
    EXPECT_EQ(grille.vrai_Y, 0);
    EXPECT_EQ(grille.vrai_Z, 0);
    ASSERT_EQ(grille.Les_points.size(), 900u);
    ASSERT_EQ(grille.Les_triangles.size(), 1682u);
    ASSERT_EQ(grille.Les_lignes.size(), 4u);
    struct Coin {
        int numero;
        float x, y;
    };
    for (const Coin& c : {Coin{1, 0, 0}, Coin{2, 100, 0}, Coin{30, 2900, 0}, Coin{31, 0, 100}, Coin{871, 0, 2900},
                          Coin{900, 2900, 2900}}) {
        // `PointNumero` takes the 1-based number used by faces and edges, not a vector index.
        const Point* p = grille.PointNumero(c.numero);
        ASSERT_NE(p, nullptr);
        EXPECT_FLOAT_EQ(p->vrai_X, c.x * s) << c.numero;
        EXPECT_FLOAT_EQ(p->vrai_Y, c.y * s) << c.numero;
        EXPECT_EQ(p->vrai_Z, 0) << c.numero;
    }
    // Two faces per cell, row by row; the last cell closes on point 900.
    const Triangle& premier = grille.Les_triangles[0];
    const Triangle& second = grille.Les_triangles[1];
    const Triangle& dernier = grille.Les_triangles.back();
    EXPECT_EQ((std::array{premier.pt1, premier.pt2, premier.pt3}), (std::array<int16_t, 3>{1, 2, 31}));
    EXPECT_EQ((std::array{second.pt1, second.pt2, second.pt3}), (std::array<int16_t, 3>{32, 2, 31}));
    EXPECT_EQ((std::array{dernier.pt1, dernier.pt2, dernier.pt3}), (std::array<int16_t, 3>{900, 870, 899}));
    // The four border edges run from the corners 1 and 900 to the other two corners, 30 and 871.
    const std::array<std::array<int16_t, 2>, 4> bords{{{1, 30}, {1, 871}, {900, 30}, {900, 871}}};
    for (size_t i = 0; i < bords.size(); ++i)
        EXPECT_EQ((std::array{grille.Les_lignes[i].pt1, grille.Les_lignes[i].pt2}), bords[i]) << i;

    // With the first flag false, the grid gives way to a frame box of 8 points and 12 edges,
    // centred at (6, 6, 0.1) with half-size 6, so it spans 0 to 3000 units in x and y.
    ConstruireScene3DTypeCompo(scene, TypeAvec({}), false, false);
    ASSERT_EQ(scene.Objets.size(), 1u);
    const Volume& cadre = scene.Objets[0];
    EXPECT_EQ(cadre.Les_points.size(), 8u);
    EXPECT_EQ(cadre.Les_lignes.size(), 12u);
    EXPECT_TRUE(cadre.Les_triangles.empty());
    EXPECT_FLOAT_EQ(cadre.vrai_X, 6);
    EXPECT_FLOAT_EQ(cadre.vrai_Y, 6);
    EXPECT_FLOAT_EQ(cadre.vrai_Z, 0.1f);
    EXPECT_FLOAT_EQ(cadre.Les_points[0].vrai_X, -6);
    EXPECT_FLOAT_EQ(cadre.Les_points[6].vrai_Y, 6);
    EXPECT_FLOAT_EQ(cadre.Les_points[6].vrai_Z, 0.1f);
    EXPECT_EQ(cadre.Coul, 192 + 256 * 192 + 65536 * 192);
}

// Bodies in a preview are centred on the square at (6, 6, 0.1), unturned and on face 1, whether or
// not the type is stretchable; the flag passed last selects the cylinder's fineness, 62 points
// against 32.
TEST(Scene3DTest, TypePreviewBodiesStandAtTheSquaresCentre)
{
    // A solid of `Typ` 6 is expected to add no volume, which the object count of 3 checks.
    Solide disque;
    disque.Typ = 6;
    // `Typ` 1 turns the box helper into a lying cylinder, 0.4 long and 0.16 across.
    Solide cylindre = Boite(100, 40, 0, 0);
    cylindre.Typ = 1;
    struct Cas {
        const char* nom;
        bool etirable;
        bool precis;
        size_t pointsCylindre;
    };
    for (const Cas& c : {Cas{"plain", false, true, 62u}, Cas{"stretchable", true, false, 32u}}) {
        ListeObjets3D scene;
        ConstruireScene3DTypeCompo(scene, TypeAvec({Boite(100, 200, 300, 150), disque, cylindre}, c.etirable), true,
                                   c.precis);
        ASSERT_EQ(scene.Objets.size(), 3u) << c.nom << ": the square, the box, the cylinder; no disc";
        const Volume& boite = scene.Objets[1];
        EXPECT_FLOAT_EQ(boite.vrai_X, 6) << c.nom;
        EXPECT_FLOAT_EQ(boite.vrai_Y, 6) << c.nom;
        EXPECT_FLOAT_EQ(boite.vrai_Z, 0.1f) << c.nom;
        Etendue x, y, z;
        for (const Point& p : boite.Les_points) {
            x.Ajouter(p.vrai_X);
            y.Ajouter(p.vrai_Y);
            z.Ajouter(p.vrai_Z);
        }
        // Unturned and upright whatever the type's pad distance: angle 0, face 1.
        EXPECT_NEAR(x.min, -0.2f, 1e-6) << c.nom;
        EXPECT_NEAR(x.max, 0.2f, 1e-6) << c.nom;
        EXPECT_NEAR(y.min, -0.4f, 1e-6) << c.nom;
        EXPECT_NEAR(y.max, 0.4f, 1e-6) << c.nom;
        EXPECT_NEAR(z.min, 0, 1e-6) << c.nom << ": the body floats 25 mil over the grid";
        EXPECT_NEAR(z.max, 1.2f, 1e-6) << c.nom;
        EXPECT_EQ(scene.Objets[2].Les_points.size(), c.pointsCylindre) << c.nom;
        EXPECT_EQ(boite.Coul, 0x102030) << c.nom;
    }
}
