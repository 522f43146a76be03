#include "core/render/PastillesComposant.h"

#include "core/common/Arrondi.h"
#include "core/render/PlacerComposant.h"

#include <algorithm>
#include <cstdint>

namespace {

// A pad position: the half length rounded. A line longer than 65534 mil (two
// ends of a damaged document far apart) would not fit a pad's 16-bit field:
// its pads stop at the field's limit rather than wrap round.
int16_t PositionPastille(double x)
{
    return static_cast<int16_t>(std::clamp<int64_t>(ArrondiPair(x), INT16_MIN, INT16_MAX));
}

} // namespace

PastillesComposant::PastillesComposant(const Composant& c) : Liste_(&c.typec->Liste_Pastille)
{
    if (!c.typec->Etirable)
        return;
    Etirees = c.typec->Liste_Pastille;
    const double demi = LongueurEtirable(c) / 2.0;
    for (size_t i = 0; i < Etirees.size(); ++i) {
        Etirees[i].X = PositionPastille(i == 0 ? -demi : demi);
        Etirees[i].Y = 0;
    }
    Liste_ = &Etirees;
}
