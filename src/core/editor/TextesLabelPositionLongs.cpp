#include "core/editor/TextesLabelPositionLongs.h"

#include "core/editor/CadreSouris.h"
#include "core/editor/PointSouris.h"

std::vector<std::string> TextesLabelPositionLongs(char separateur)
{
    // A work area is at most 30000 mil a side, so a point lies less than
    // that from the grid origin; this one has a sign, every digit and both
    // decimals (-29999 mil is -761.97 mm).
    PointSouris loin;
    loin.RelX = -29999;
    loin.RelY = -29999;
    return {TexteLabelPosition(loin, false, separateur), TexteLabelPosition(loin, true, separateur)};
}
