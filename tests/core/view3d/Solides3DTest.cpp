/*
 * Checks the low-level body builders (`CreerPave`, `CreerCylindre`, `CreerTore`) and the `Volume`
 * operations `Tourner` and `Translater`. It pins the counts and order of points, edges and faces,
 * their 1-based point numbers, and the positions of chosen points. Points are stored relative to
 * the volume's origin, so `PositionAbsolue` adds the two, while `AttendrePoint` compares relative
 * coordinates within 1e-5.
 */
#include "core/view3d/CreerSolides3D.h"
#include "core/view3d/RotationAxe.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

struct Absolu {
    float X, Y, Z;
};

// Dereferences `PointNumero` unchecked, so `numero` must name an existing point, counting from 1.
Absolu PositionAbsolue(const Volume& v, int numero)
{
    const Point& p = *v.PointNumero(numero);
    return {v.vrai_X + p.vrai_X, v.vrai_Y + p.vrai_Y, v.vrai_Z + p.vrai_Z};
}

void AttendrePoint(const Volume& v, int numero, float x, float y, float z)
{
    const Point& p = *v.PointNumero(numero);
    EXPECT_NEAR(p.vrai_X, x, 1e-5) << "point " << numero;
    EXPECT_NEAR(p.vrai_Y, y, 1e-5) << "point " << numero;
    EXPECT_NEAR(p.vrai_Z, z, 1e-5) << "point " << numero;
}

}

// Pins the default ends and styles of a fresh edge and face: both ends of an edge are −1, and a
// face has −1, −1 and 0.
TEST(Solides3DTest, NewEdgesAndFacesNameNoPoint)
{
    const ligne l;
    EXPECT_EQ((std::array<int16_t, 3>{l.pt1, l.pt2, l.style}), (std::array<int16_t, 3>{-1, -1, 0}));
    const Triangle t;
    EXPECT_EQ((std::array<int16_t, 4>{t.pt1, t.pt2, t.pt3, t.style}), (std::array<int16_t, 4>{-1, -1, 0, 0}));
}

TEST(Solides3DTest, BoxPointsEdgesAndFacesInTheirOrder)
{
    // Sizes 2, 4 and 6 centred at (10, 20, 30): point 1 is the low corner (9, 18, 27) and point 7
    // is the high corner (11, 22, 33).
    const Volume v = CreerPave(2, 4, 6, 10, 20, 30);
    ASSERT_EQ(v.Les_points.size(), 8u);
    const Absolu p7 = PositionAbsolue(v, 7), p1 = PositionAbsolue(v, 1);
    EXPECT_EQ((std::array<float, 6>{p7.X, p7.Y, p7.Z, p1.X, p1.Y, p1.Z}),
              (std::array<float, 6>{11, 22, 33, 9, 18, 27}));
    EXPECT_EQ((std::array<float, 3>{v.X, v.Y, v.Z}), (std::array<float, 3>{10, 20, 30}));
    ASSERT_EQ(v.Les_lignes.size(), 12u);
    // Edge 4 closes the first ring of four points back to point 1, and the last edge joins point 4
    // to point 8.
    EXPECT_EQ(v.Les_lignes[3].pt1, 4);
    EXPECT_EQ(v.Les_lignes[3].pt2, 1);
    EXPECT_EQ(v.Les_lignes[11].pt1, 4);
    EXPECT_EQ(v.Les_lignes[11].pt2, 8);
    ASSERT_EQ(v.Les_triangles.size(), 12u);
    const Triangle& t = v.Les_triangles[7];
    EXPECT_EQ((std::array<int16_t, 3>{t.pt1, t.pt2, t.pt3}), (std::array<int16_t, 3>{4, 5, 8}));
    EXPECT_EQ(v.Coul, 0);
}

TEST(Solides3DTest, CylinderCountsOrderAndSpotPoints)
{
    struct Cas {
        int16_t segments;
        size_t points, aretes, faces;
    };
    // N segments give 2N + 2 points, 5N edges and 4N faces: 30 segments give 62, 150 and 120.
    for (const Cas c : {Cas{30, 62, 150, 120}, Cas{15, 32, 75, 60}}) {
        // A cylinder 4 long along y with radius 1: its rim points come in pairs at y = +2 and y =
        // −2, followed by the two cap centres 2N + 1 and 2N + 2.
        const Volume v = CreerCylindre(4, 2, 0, 0, 0, c.segments);
        const int N = c.segments;
        EXPECT_EQ(v.Les_points.size(), c.points);
        EXPECT_EQ(v.Les_lignes.size(), c.aretes);
        EXPECT_EQ(v.Les_triangles.size(), c.faces);
        AttendrePoint(v, 1, 0, 2, 1);
        AttendrePoint(v, 2, 0, -2, 1);
        AttendrePoint(v, 2 * N + 1, 0, 2, 0);
        AttendrePoint(v, 2 * N + 2, 0, -2, 0);
        // Point 3 lies one step of 6.282 / N round the rim.
        const float a = static_cast<float>(6.282 / N);
        AttendrePoint(v, 3, std::sin(a), 2, std::cos(a));
        // The side closes on the first pair, then the rims, then the caps.
        const Triangle& fermeture = v.Les_triangles[static_cast<size_t>(2 * N - 2)];
        EXPECT_EQ((std::array<int, 3>{fermeture.pt1, fermeture.pt2, fermeture.pt3}),
                  (std::array<int, 3>{2 * N - 1, 1, 2}));
        // Rim edges start at index N and follow each ring in steps of two points, beginning with 2
        // → 4.
        const ligne& premierRebord = v.Les_lignes[static_cast<size_t>(N)];
        EXPECT_EQ((std::array<int, 2>{premierRebord.pt1, premierRebord.pt2}), (std::array<int, 2>{2, 4}));
        const Triangle& derniere = v.Les_triangles.back();
        EXPECT_EQ((std::array<int, 3>{derniere.pt1, derniere.pt2, derniere.pt3}),
                  (std::array<int, 3>{2 * N - 1, 1, 2 * N + 1}));
    }
}

// A ring of `anneau` steps by a tube of `tube` steps gives n = anneau·tube points and 2n edges and
// faces; 24 × 16 gives 384, 768 and 768.
TEST(Solides3DTest, TorusCountsOrderAndSpotPoints)
{
    struct Cas {
        int16_t anneau, tube;
    };
    for (const Cas c : {Cas{24, 16}, Cas{12, 8}}) {
        // A ring radius of 5 and a tube radius of 1 about the y axis: a point's distance from that
        // axis is sin(tube angle) + 5, and its y is cos(tube angle).
        const Volume v = CreerTore(10, 2, 0, 0, 0, c.anneau, c.tube);
        const size_t n = static_cast<size_t>(c.anneau) * c.tube;
        EXPECT_EQ(v.Les_points.size(), n);
        EXPECT_EQ(v.Les_lignes.size(), 2 * n);
        EXPECT_EQ(v.Les_triangles.size(), 2 * n);
        // The first point is one step round the tube and one round the ring, not at angle 0.
        const float a = static_cast<float>(6.282 / c.tube), b = static_cast<float>(6.282 / c.anneau);
        const float d = std::sin(a) + 5;
        AttendrePoint(v, 1, d * std::cos(b), std::cos(a), d * std::sin(b));
        const float fin = 6.282f, dFin = std::sin(fin) + 5;
        AttendrePoint(v, static_cast<int>(n), dFin * std::cos(fin), std::cos(fin), dFin * std::sin(fin));
        // The last tube step wraps to the first; the last ring step of a row to the row's start.
        const int NR = c.anneau;
        // Face 2n − 1 joins the last point to the start of its ring row, n − NR + 1, and wraps to
        // point 1.
        const size_t dernierPas = 2 * n - 2;
        const Triangle& t = v.Les_triangles[dernierPas];
        EXPECT_EQ((std::array<int, 3>{t.pt1, t.pt2, t.pt3}),
                  (std::array<int, 3>{static_cast<int>(n), static_cast<int>(n) - NR + 1, 1}));
        const ligne& l = v.Les_lignes[2 * n - 1];
        EXPECT_EQ((std::array<int, 2>{l.pt1, l.pt2}), (std::array<int, 2>{static_cast<int>(n), NR}));
    }
}

// `Tourner` turns points about an axis through the volume's origin by the given angle. The axis is
// treated as a direction only, so (0, 0, 2) acts like (0, 0, 1), and reversing it reverses the
// turn.
TEST(Solides3DTest, TurnAndTranslate)
{
    struct Cas {
        Vecteur3D axe;
        Vecteur3D avant, apres;
    };
    const float quart = 3.14159265f / 2;
    for (const Cas& c : {Cas{{0, 0, -1}, {1, 0, 5}, {0, 1, 5}}, Cas{{0, 0, 1}, {0, 1, 5}, {1, 0, 5}},
                         Cas{{0, 0, 2}, {0, 1, 5}, {1, 0, 5}}, Cas{{1, 0, 0}, {7, 1, 0}, {7, 0, -1}}}) {
        Volume v;
        v.Init3D(3, 3, 3);
        v.AddPoint(c.avant.X, c.avant.Y, c.avant.Z);
        v.Tourner(c.axe.X, c.axe.Y, c.axe.Z, quart);
        EXPECT_NEAR(v.Les_points[0].vrai_X, c.apres.X, 1e-6);
        EXPECT_NEAR(v.Les_points[0].vrai_Y, c.apres.Y, 1e-6);
        EXPECT_NEAR(v.Les_points[0].vrai_Z, c.apres.Z, 1e-6);
    }
    // `Translater` moves the points but not the origin: `vrai_X` stays 5, while point 1 goes from
    // x = −1 to 0 and point 7 from z = 1 to 2.
    Volume v = CreerPave(2, 2, 2, 5, 6, 7);
    v.Translater(1, 1, 1);
    EXPECT_EQ(v.vrai_X, 5);
    EXPECT_EQ(v.Les_points[0].vrai_X, 0);
    EXPECT_EQ(v.Les_points[6].vrai_Z, 2);
}
