/*
 * Finds the object a click picks. Tracks are judged by the distance of the point to each segment's
 * line. Components and copper texts are judged by squared distance to their location. PointerObjet
 * is the entry point, and pointer picking builds on it.
 */
#include "core/editor/PointageSelection.h"

#include "core/editor/LieuComposant.h"
#include "core/model/EtatCircuit.h"

#include <algorithm>

namespace {

bool DansEtendue(int32_t p, int32_t a, int32_t b, int32_t tolerance)
{
    // Widening by the tolerance lets a click just past a segment's end, or beside a horizontal or
    // vertical segment, still count.
    return p >= std::min(a, b) - tolerance && p <= std::max(a, b) + tolerance;
}

// The squared distance from P to the line through A and B, or nothing when P
// lies beyond the segment's widened extent or the segment has no length.
bool DistanceSegment(const Noeud& A, const Noeud& B, int32_t px, int32_t py, int32_t tolerance, float& d2)
{
    if (!DansEtendue(px, A.X, B.X, tolerance) || !DansEtendue(py, A.Y, B.Y, tolerance))
        return false;
    const double ax = A.X, ay = A.Y, bx = B.X, by = B.Y;
    const double L2 = (ax - bx) * (ax - bx) + (ay - by) * (ay - by);
    // A segment of two equal nodes is skipped, which avoids dividing by zero.
    if (L2 == 0)
        return false;
    // The cross product of AB and AP; its square over the squared length is the squared distance.
    // A (0,0), B (100,0), P (50,30) give 3000²/10000 = 900.
    const double produit = (ay - by) * (px - ax) + (ax - bx) * (ay - py);
    d2 = static_cast<float>(produit * produit / L2);
    return true;
}

float Distance2(float x, float y, int16_t px, int16_t py)
{
    const double dx = double{x} - px;
    const double dy = double{y} - py;
    return static_cast<float>(dx * dx + dy * dy);
}

std::shared_ptr<Piste> PointerPiste(const EtatCircuit& circuit, const ReglagesAffichage& reglages, int16_t tolerance,
                                    int16_t px, int16_t py)
{
    // Starting at tolerance squared means only a line within the tolerance can be chosen. The <=
    // test lets a later segment at equal distance replace an earlier one.
    float meilleure = static_cast<float>(static_cast<double>(tolerance) * tolerance);
    std::shared_ptr<Piste> choisie;
    for (const auto& piste : circuit.Liste_Piste) {
        if (!piste->IsVisible(reglages))
            continue;
        const auto& noeuds = piste->Liste_Noeud;
        for (size_t k = 0; k + 1 < noeuds.size(); ++k) {
            float d2 = 0;
            if (DistanceSegment(noeuds[k], noeuds[k + 1], px, py, tolerance, d2) && d2 <= meilleure) {
                meilleure = d2;
                choisie = piste;
            }
        }
    }
    return choisie;
}

} // namespace

ObjetPointe PointerObjet(const EtatCircuit& circuit, const ReglagesAffichage& reglages, int16_t tolerance,
                         int16_t px, int16_t py, bool pistes)
{
    ObjetPointe objet;
    if (pistes) {
        objet.piste = PointerPiste(circuit, reglages, tolerance, px, py);
        if (objet.piste)
            return objet;
    }
    float meilleure = 0;
    for (const auto& compo : circuit.Liste_Composant) {
        if (!compo->IsVisible(reglages))
            continue;
        const LieuComposant lieu = LieuDeComposant(*compo);
        const float d2 = Distance2(lieu.X, lieu.Y, px, py);
        // The first shown component is taken whatever its distance; strict < keeps the earlier
        // component on ties.
        if (!objet.compo || d2 < meilleure) {
            meilleure = d2;
            objet.compo = compo;
        }
    }
    for (const auto& texte : circuit.Liste_TexteCuivre) {
        if (!texte->IsVisible(reglages))
            continue;
        const float d2 = Distance2(texte->X, texte->Y, px, py);
        // A text replaces a component only when strictly nearer, and it then clears the component
        // so that one object at most is returned.
        if ((!objet.compo && !objet.texte) || d2 < meilleure) {
            meilleure = d2;
            objet.compo.reset();
            objet.texte = texte;
        }
    }
    return objet;
}
