/*
 * Averages the positions of a group's objects and snaps the mean to the 100-mil grid through the
 * view's origin. The result is the point that Move and Paste hold under the mouse.
 */
#include "core/editor/PointReference.h"

#include "core/editor/GroupeObjets.h"
#include "core/editor/LieuComposant.h"
#include "core/model/VueCircuit.h"

#include <cmath>
#include <limits>

namespace {

int16_t SurGrilleCent(float moyenne, int16_t origine)
{
    // Halves round upward on the offset from the origin: origin 30 and mean 180 give 1.5, then
    // floor(2.0) is 2, so 230.
    int32_t point = static_cast<int32_t>(std::floor((double{moyenne} - origine) / 100 + 0.5)) * 100 + origine;
    // Stepping back by whole grid steps keeps the point on the grid while bringing it into 16
    // bits.
    while (point > std::numeric_limits<int16_t>::max())
        point -= 100;
    while (point < std::numeric_limits<int16_t>::min())
        point += 100;
    return static_cast<int16_t>(point);
}

} // namespace

PointReferenceGroupe PointReference(const GroupeObjets& groupe, const VueCircuit& vue)
{
    float sommeX = 0;
    float sommeY = 0;
    for (const auto& compo : groupe.Composants) {
        const LieuComposant lieu = LieuDeComposant(*compo);
        sommeX += lieu.X;
        sommeY += lieu.Y;
    }
    for (const auto& texte : groupe.Textes) {
        sommeX += texte->X;
        sommeY += texte->Y;
    }
    for (const auto& piste : groupe.Pistes) {
        // Each node adds a 1/n share, so a track weighs as one object whatever its node count.
        const auto nombreNoeuds = static_cast<float>(piste->Liste_Noeud.size());
        for (const Noeud& noeud : piste->Liste_Noeud) {
            sommeX += noeud.X / nombreNoeuds;
            sommeY += noeud.Y / nombreNoeuds;
        }
    }
    const auto nombre = static_cast<float>(groupe.Nombre());
    const float moyenneX = nombre == 0 ? 0 : sommeX / nombre;
    const float moyenneY = nombre == 0 ? 0 : sommeY / nombre;
    return {SurGrilleCent(moyenneX, vue.OrigineX), SurGrilleCent(moyenneY, vue.OrigineY)};
}
