/*
 * Places the long-message text box and its two buttons from the window's outer size. Below the
 * size limit it places nothing.
 */
#include "core/common/DispositionMess.h"

namespace {

constexpr double LargeurBouton = 1740;
constexpr double HauteurBouton = 432;

} // namespace

std::optional<DispositionMess> DisposerMess(double largeur, double hauteur)
{
    if (!(largeur > 4000 && hauteur > 4000))
        return std::nullopt;
    DispositionMess disposition;
    disposition.Message = {0, 0, largeur - 88, hauteur - 1189};
    const double haut = hauteur - 1080;
    const double milieu = disposition.Message.Width / 2;
    // Example: 6000 x 5000 gives a message 5912 wide, so milieu = 2956. OK starts at 1186 and ends
    // at 2926, and Copier starts at 2986, 60 to its right.
    disposition.OK = {milieu - 1770, haut, LargeurBouton, HauteurBouton};
    disposition.Copier = {milieu + 30, haut, LargeurBouton, HauteurBouton};
    return disposition;
}
