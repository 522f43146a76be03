#include "core/model/EtatCircuit.h"
#include "core/view3d/AjouterComposant3D.h"
#include "core/view3d/ListeObjets3D.h"
#include "core/view3d/RotationAxe.h"
#include "core/view3d/Scenes3D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

std::shared_ptr<TypeCompo> TypeAvec(std::vector<Solide> solides, bool etirable = false)
{
    auto type = std::make_shared<TypeCompo>();
    type->Liste_Solide = std::move(solides);
    type->Etirable = etirable;
    return type;
}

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

struct Etendue {
    float min = 1e30f, max = -1e30f;
    void Ajouter(float v)
    {
        min = std::min(min, v);
        max = std::max(max, v);
    }
};

}

TEST(Scene3DTest, BoxOnEachFace)
{
    struct Cas {
        int16_t face;
        float hauteur, zMin, zMax, yMin, yMax;
    };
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

TEST(Scene3DTest, StretchableCentreAndAngle)
{
    struct Cas {
        int16_t x, y, x2, y2;
        float cx, cy, angle;
    };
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
        EXPECT_EQ(v.vrai_X, c.cx / 250) << c.x;
        EXPECT_EQ(v.vrai_Y, c.cy / 250) << c.x;
        const Point& coin = v.Les_points[1];  // (+2, 0) before the turn
        EXPECT_NEAR(coin.vrai_X, 2 * std::cos(c.angle), 1e-5) << c.x;
        EXPECT_NEAR(coin.vrai_Y, 2 * std::sin(c.angle), 1e-5) << c.x;
    }
}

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
        EXPECT_NEAR(x.max - x.min, c.taille.X, 0.05) << c.solide.Typ;
        EXPECT_NEAR(y.max - y.min, c.taille.Y, 0.05) << c.solide.Typ;
        EXPECT_NEAR(z.max - z.min, c.taille.Z, 0.05) << c.solide.Typ;
    }
}

TEST(Scene3DTest, BoardScene)
{
    EtatCircuit circuit;
    auto compo = std::make_shared<Composant>();
    compo->typec = TypeAvec({Boite(100, 100, 100, 50), Boite(10, 10, 10, 0)});
    circuit.Liste_Composant.push_back(compo);
    ListeObjets3D scene;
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
    EXPECT_NEAR(plaque.Les_points[6].vrai_X, 11.8f, 1e-5);
    EXPECT_NEAR(plaque.Les_points[6].vrai_Y, 7.9f, 1e-5);
    EXPECT_NEAR(plaque.Les_points[6].vrai_Z, 0.1f, 1e-6);

    ConstruireScene3DCircuit(scene, circuit, true, true);
    ASSERT_EQ(scene.Objets.size(), 3u);
    EXPECT_EQ(scene.Objets[0].Les_triangles.size(), 12u);
}
