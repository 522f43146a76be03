/*
 * Writes the scene as text in two passes: first every point with a number running across all
 * volumes, then every face translated to those numbers.
 */
#include "core/view3d/Fichier3DG.h"

#include "core/view3d/Formater.h"
#include "core/view3d/ListeObjets3D.h"

#include <vector>

std::string TexteFichier3DG(const ListeObjets3D& scene)
{
    std::string texte;
    std::vector<int64_t> premierNumero;
    int64_t n = 0;
    for (const Volume& v : scene.Objets) {
        // This keeps the global number of each volume's first point, so the second pass can offset
        // that volume's faces.
        premierNumero.push_back(n);
        for (const Point& p : v.Les_points) {
            texte += "p" + std::to_string(n++) + "(" + Formater(v.vrai_X + p.vrai_X) + "," +
                     Formater(v.vrai_Y + p.vrai_Y) + "," + Formater(v.vrai_Z + p.vrai_Z) + ")\r\n";
        }
    }
    for (size_t iv = 0; iv < scene.Objets.size(); ++iv) {
        // Face points are 1-based within their volume, hence the -1. Point 3 of a volume whose
        // first number is 8 is written as 10.
        const auto numero = [&](int16_t pt) { return std::to_string(premierNumero[iv] + pt - 1); };
        for (const Triangle& t : scene.Objets[iv].Les_triangles)
            texte += "f(" + numero(t.pt1) + "," + numero(t.pt2) + "," + numero(t.pt3) + ")\r\n";
    }
    return texte;
}
