#pragma once

#include "core/model/TypeCompo.h"
#include "core/render/EmpriseComposant.h"
#include "core/render/PoliceLogique.h"
#include "core/render/TaillesPastille.h"

#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

class SurfaceDessin;

// What drawing a list of components works out once rather than per
// component: each type's reach and each text font's cell height. Held for one
// drawing on one surface only: a library read again changes its types in
// place between drawings.
class MesuresComposants {
public:
    const PorteeType& Portee(const TypeCompo& type);
    // The sizes and margins of a type's pads on the editor view (in the
    // order of its list), for a component's pad factor.
    struct PastillesEcran {
        std::vector<TaillesPastille> Tailles;
        std::vector<int64_t> Marges;
    };
    const PastillesEcran& Pastilles(const TypeCompo& type, float Echelle, int16_t CoefPast);
    // The cell height of the font on the surface, the surface's own font
    // left selected.
    int32_t HauteurCellule(SurfaceDessin& Ctrl, const PoliceLogique& police);

private:
    std::unordered_map<const TypeCompo*, PorteeType> Portees;
    std::vector<std::pair<PoliceLogique, int32_t>> Cellules;
    // By type, scale (its bits) and pad factor.
    std::map<std::tuple<const TypeCompo*, uint32_t, int16_t>, PastillesEcran> TaillesPastilles;
};
