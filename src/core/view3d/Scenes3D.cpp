/*
 * Builds the view, preview and export scenes. Each clears the scene, adds a grey plate as its
 * first volume, then adds component bodies through AjouterComposant3D. Board coordinates in mil
 * are multiplied by a scale factor, 1/250 for the view and preview and 1/50 for the export. The
 * circuit itself is only read.
 */
#include "core/view3d/Scenes3D.h"

#include "core/model/Composant.h"
#include "core/model/EtatCircuit.h"
#include "core/view3d/AjouterComposant3D.h"
#include "core/view3d/CreerSolides3D.h"
#include "core/view3d/ListeObjets3D.h"

#include <utility>

namespace {

// Colour packed as R + 256 G + 65536 B with all three at 192, a light grey.
constexpr int32_t GrisPlaque = 192 + 256 * 192 + 65536 * 192;

void AjouterPlaque(ListeObjets3D& scene, Volume plaque)
{
    plaque.Coul = GrisPlaque;
    scene.Objets.push_back(std::move(plaque));
}

// A plate without its faces shows as its outline only.
Volume CadrePlaque(float largeur, float hauteur, float xc, float yc, float s)
{
    // Built from the same arguments as the solid plate of the view, so both choices cover the same
    // place.
    Volume cadre = CreerPave(largeur * s, hauteur * s, 50 * s, xc * s, yc * s, 25 * s);
    cadre.Les_triangles.clear();
    return cadre;
}

// The preview's square as a surface at height 0: 30 by 30 points 100 mil
// apart from the origin, two faces per cell and its four borders.
Volume GrilleApercu(float s)
{
    constexpr int N = 30;
    // With s at 1/250 the points are 0.4 scene units apart, and the 29 steps span 0 to 2900 mil.
    constexpr float Pas = 3000.0f / N;
    Volume grille;
    for (int i = 1; i <= N; ++i)
        for (int j = 1; j <= N; ++j)
            grille.AddPoint(static_cast<float>(j - 1) * Pas * s, static_cast<float>(i - 1) * Pas * s, 0);
    // Row i and column j (both from 1) give the number of the point added in that order, e.g.
    // num(2, 1) = 31; the largest is 900, well within 16 bits.
    const auto num = [](int i, int j) { return static_cast<int16_t>((i - 1) * N + j); };
    for (int i = 1; i < N; ++i)
        for (int j = 1; j < N; ++j) {
            // Each cell is split into two faces that share the diagonal from (i, j+1) to (i+1, j).
            grille.AddTriangle(num(i, j), num(i, j + 1), num(i + 1, j));
            grille.AddTriangle(num(i + 1, j + 1), num(i, j + 1), num(i + 1, j));
        }
    grille.AddLigne(num(1, 1), num(1, N));
    grille.AddLigne(num(1, 1), num(N, 1));
    grille.AddLigne(num(N, N), num(1, N));
    grille.AddLigne(num(N, N), num(N, 1));
    return grille;
}

void AjouterComposants(ListeObjets3D& scene, const EtatCircuit& circuit, float s, Segments3D segments)
{
    for (const auto& compo : circuit.Liste_Composant)
        AjouterComposant3D(scene, *compo, s, segments);
}

}

void ConstruireScene3DCircuit(ListeObjets3D& scene, const EtatCircuit& circuit, bool plaquetteSolide,
                              bool courbesPrecises)
{
    scene.Objets.clear();
    const float s = 1.0f / 250;
    // The board inside its margins: TailleX 4000 with margins 200 and 300 gives W 3500 and xc 200
    // + 1750 = 1950 mil, i.e. 7.8 scene units.
    const int32_t W = circuit.TailleX - circuit.MargeX1 - circuit.MargeX2;
    const int32_t H = circuit.TailleY - circuit.MargeY1 - circuit.MargeY2;
    // Halving in double keeps the half of an odd width, e.g. 3501 gives a centre at 1750.5 past
    // the margin.
    const float xc = static_cast<float>(circuit.MargeX1 + W / 2.0);
    const float yc = static_cast<float>(circuit.MargeY1 + H / 2.0);
    const float largeur = static_cast<float>(W), hauteur = static_cast<float>(H);
    AjouterPlaque(scene, plaquetteSolide ? CreerPave(largeur * s, hauteur * s, 50 * s, xc * s, yc * s, 25 * s)
                                         : CadrePlaque(largeur, hauteur, xc, yc, s));
    AjouterComposants(scene, circuit, s, Segments3D::Selon(courbesPrecises));
}

void ConstruireScene3DTypeCompo(ListeObjets3D& scene, const std::shared_ptr<TypeCompo>& type,
                                bool plaquetteSolide, bool courbesPrecises)
{
    scene.Objets.clear();
    const float s = 1.0f / 250;
    AjouterPlaque(scene, plaquetteSolide ? GrilleApercu(s) : CadrePlaque(3000, 3000, 1500, 1500, s));
    // The type stands alone as a component that never reaches the board; a
    // stretchable one spans the square so that its centre is the same.
    Composant apercu;
    apercu.typec = type;
    // From 100 to 2900 the ends average 1500, leaving 100 mil at each side of the square.
    if (type->Etirable) {
        apercu.X = 100;
        apercu.Y = 1500;
        apercu.X2 = 2900;
        apercu.Y2 = 1500;
    } else {
        apercu.X = 1500;
        apercu.Y = 1500;
    }
    AjouterComposant3D(scene, apercu, s, Segments3D::Selon(courbesPrecises));
}

void ConstruireScene3DExport(ListeObjets3D& scene, const EtatCircuit& circuit)
{
    scene.Objets.clear();
    // At one unit per 50 mil, a work area 5000 mil wide gives a slab 100 units wide, centred at
    // 50, so it starts at the origin.
    const float e = 1.0f / 50;
    const float tx = static_cast<float>(circuit.TailleX), ty = static_cast<float>(circuit.TailleY);
    Volume dalle = CreerPave(tx * e, ty * e, 50 * e, tx / 2 * e, ty / 2 * e, 25 * e);
    AjouterPlaque(scene, std::move(dalle));
    AjouterComposants(scene, circuit, e, Segments3D::Selon(true));
}
