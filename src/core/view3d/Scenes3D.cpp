#include "core/view3d/Scenes3D.h"

#include "core/model/EtatCircuit.h"
#include "core/view3d/AjouterComposant3D.h"
#include "core/view3d/CreerSolides3D.h"
#include "core/view3d/ListeObjets3D.h"

namespace {

constexpr int32_t GrisPlaque = 192 + 256 * 192 + 65536 * 192;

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
    const int32_t W = circuit.TailleX - circuit.MargeX1 - circuit.MargeX2;
    const int32_t H = circuit.TailleY - circuit.MargeY1 - circuit.MargeY2;
    const float xc = static_cast<float>(circuit.MargeX1 + W / 2.0);
    const float yc = static_cast<float>(circuit.MargeY1 + H / 2.0);
    const float largeur = static_cast<float>(W) * s, hauteur = static_cast<float>(H) * s;
    Volume plaque = CreerPave(largeur, hauteur, 50 * s, xc * s, yc * s, 25 * s);
    // Without a solid plate the board shows as its outline only.
    if (!plaquetteSolide)
        plaque.Les_triangles.clear();
    plaque.Coul = GrisPlaque;
    scene.Objets.push_back(std::move(plaque));
    AjouterComposants(scene, circuit, s, Segments3D::Selon(courbesPrecises));
}

void ConstruireScene3DExport(ListeObjets3D& scene, const EtatCircuit& circuit)
{
    scene.Objets.clear();
    const float e = 1.0f / 50;
    const float tx = static_cast<float>(circuit.TailleX), ty = static_cast<float>(circuit.TailleY);
    Volume dalle = CreerPave(tx * e, ty * e, 50 * e, tx / 2 * e, ty / 2 * e, 25 * e);
    dalle.Coul = GrisPlaque;
    scene.Objets.push_back(std::move(dalle));
    AjouterComposants(scene, circuit, e, Segments3D::Selon(true));
}
