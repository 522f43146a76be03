/*
 * Builds box, cylinder and torus meshes as volumes. Points are added in order, and edges and faces
 * name them by 1-based number, so each index here is one more than the point's place among the
 * AddPoint calls. The curved bodies share PasAngle for their angle steps.
 */
#include "core/view3d/CreerSolides3D.h"

#include <cmath>

namespace {

// The k-th of n steps of a turn, worked out wide and kept in single precision.
float PasAngle(int k, int n)
{
    // The product is worked out in double, then divided and narrowed. For k = n it gives 6.282,
    // which is just short of a full turn.
    return static_cast<float>(k * 6.282 / n);
}

int16_t Num(int numero)
{
    // Point numbers are int16_t, so a body must stay below 32768 points for its numbers to fit.
    return static_cast<int16_t>(numero);
}

}

Volume CreerPave(float SX, float SY, float SZ, float PX, float PY, float PZ)
{
    Volume v;
    v.Init3D(PX, PY, PZ);
    const float hx = SX / 2, hy = SY / 2, hz = SZ / 2;
    // Points 1 to 4 form the face at -hz and points 5 to 8 the face at +hz, in the same order, so
    // point k + 4 lies over point k.
    v.AddPoint(-hx, -hy, -hz);
    v.AddPoint(hx, -hy, -hz);
    v.AddPoint(hx, hy, -hz);
    v.AddPoint(-hx, hy, -hz);
    v.AddPoint(-hx, -hy, hz);
    v.AddPoint(hx, -hy, hz);
    v.AddPoint(hx, hy, hz);
    v.AddPoint(-hx, hy, hz);
    // The first four edges run around the lower face, the next four around the upper face, and the
    // last four join k to k + 4.
    const int16_t aretes[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7},
                                   {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};
    for (const auto& a : aretes)
        v.AddLigne(a[0], a[1]);
    // Each of the six sides of the box is split into two triangles.
    const int16_t faces[12][3] = {{1, 2, 4}, {2, 3, 4}, {1, 2, 6}, {1, 5, 6}, {3, 4, 8}, {3, 7, 8},
                                  {1, 4, 5}, {4, 5, 8}, {2, 3, 6}, {3, 6, 7}, {5, 6, 7}, {5, 7, 8}};
    for (const auto& f : faces)
        v.AddTriangle(f[0], f[1], f[2]);
    return v;
}

Volume CreerCylindre(float H, float DM, float PX, float PY, float PZ, int16_t N)
{
    Volume v;
    v.Init3D(PX, PY, PZ);
    const float h = H / 2, rd = DM / 2;
    // Column i holds point 2i + 1 at +h and point 2i + 2 below it at -h. For example, i = 0 gives
    // points 1 and 2 at angle 0, where x = 0 and z = rd.
    for (int i = 0; i < N; ++i) {
        const float a = PasAngle(i, N);
        const float x = rd * std::sin(a), z = rd * std::cos(a);
        v.AddPoint(x, h, z);
        v.AddPoint(x, -h, z);
        v.AddLigne(Num(2 * i + 1), Num(2 * i + 2));
        // The side between column i and column i + 1 is two triangles. The last column is closed
        // onto column 0 after the loop.
        if (i < N - 1) {
            v.AddTriangle(Num(2 * i + 1), Num(2 * i + 3), Num(2 * i + 4));
            v.AddTriangle(Num(2 * i + 1), Num(2 * i + 2), Num(2 * i + 4));
        }
    }
    v.AddTriangle(Num(2 * N - 1), 1, 2);
    v.AddTriangle(Num(2 * N - 1), Num(2 * N), 2);
    // Even numbers form the circle at -h and odd numbers the circle at +h. These rim edges and the
    // closing pair after the loop make 2N edges, added to the N vertical ones.
    for (int i = 1; i < N; ++i) {
        v.AddLigne(Num(2 * i), Num(2 * i + 2));
        v.AddLigne(Num(2 * i - 1), Num(2 * i + 1));
    }
    v.AddLigne(Num(2 * N), 2);
    v.AddLigne(Num(2 * N - 1), 1);
    // The two centres come after every rim point: 2N + 1 at +h and 2N + 2 at -h. Their N spokes
    // each bring the edge count to 5N.
    v.AddPoint(0, h, 0);
    v.AddPoint(0, -h, 0);
    const int16_t haut = Num(2 * N + 1), bas = Num(2 * N + 2);
    // Each rim step fans one triangle to its end's centre. The last step, back to points 1 and 2,
    // is added after the loop.
    for (int i = 1; i < N; ++i) {
        v.AddLigne(Num(2 * i), bas);
        v.AddLigne(Num(2 * i - 1), haut);
        v.AddTriangle(Num(2 * i), Num(2 * i + 2), bas);
        v.AddTriangle(Num(2 * i - 1), Num(2 * i + 1), haut);
    }
    v.AddLigne(Num(2 * N), bas);
    v.AddLigne(Num(2 * N - 1), haut);
    v.AddTriangle(Num(2 * N), 2, bas);
    v.AddTriangle(Num(2 * N - 1), 1, haut);
    return v;
}

Volume CreerTore(float DR, float DT, float PX, float PY, float PZ, int16_t NR, int16_t NT)
{
    Volume v;
    v.Init3D(PX, PY, PZ);
    const float R = DR / 2, rho = DT / 2;
    // Tube step i sets the distance d from the Y axis and the height y, and ring step j sets the
    // angle b around Y. Point (i, j) gets the number (i - 1) NR + j; with NR = 12, (2, 1) is point
    // 13.
    for (int i = 1; i <= NT; ++i) {
        const float a = PasAngle(i, NT);
        const float d = rho * std::sin(a) + R;
        const float y = rho * std::cos(a);
        for (int j = 1; j <= NR; ++j) {
            const float b = PasAngle(j, NR);
            v.AddPoint(d * std::cos(b), y, d * std::sin(b));
            const int p = (i - 1) * NR + j;
            // q, on the next tube ring, names a point that has not been added yet, so the volume
            // is only complete after both loops. With NT = 8 and NR = 12, at i = 8 and j = 12 the
            // values are p = 96, q = 12, pSuivant = 85 and qSuivant = 1.
            const int q = i == NT ? j : i * NR + j;
            const int pSuivant = j == NR ? (i - 1) * NR + 1 : p + 1;
            const int qSuivant = j == NR ? q - NR + 1 : q + 1;
            v.AddLigne(Num(p), Num(pSuivant));
            v.AddLigne(Num(p), Num(q));
            v.AddTriangle(Num(p), Num(pSuivant), Num(qSuivant));
            v.AddTriangle(Num(p), Num(q), Num(qSuivant));
        }
    }
    return v;
}
