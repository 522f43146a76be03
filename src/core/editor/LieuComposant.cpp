/*
 * Gives the point where picking and a group's reference point measure a component, chosen by its
 * type's stretchable flag.
 */
#include "core/editor/LieuComposant.h"

#include "core/model/Composant.h"

#include <cstdint>

LieuComposant LieuDeComposant(const Composant& compo)
{
    if (!compo.typec || !compo.typec->Etirable)
        return {static_cast<float>(compo.X), static_cast<float>(compo.Y)};
    // The sum is widened before adding, so it cannot overflow the coordinates' own type; ends at
    // 10 and 15 give 12.5.
    return {static_cast<float>(int32_t{compo.X} + compo.X2) / 2, static_cast<float>(int32_t{compo.Y} + compo.Y2) / 2};
}
