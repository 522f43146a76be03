#include "core/render/PlacerComposant.h"

#include "core/common/Arrondi.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr double RadiansParDegre = 0.0174532925199433;

} // namespace

float LongueurEtirable(const Composant& c)
{
    const double dx = int32_t{c.X} - c.X2, dy = int32_t{c.Y} - c.Y2;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

bool FaceRetournee(int16_t Face)
{
    return Face == 2 || Face == 4;
}

PlacementCompo PlacerComposant(const Composant& c)
{
    PlacementCompo p;
    p.CompoRetourne = FaceRetournee(c.Face);
    if (!c.typec->Etirable) {
        p.CompoX = c.X;
        p.CompoY = c.Y;
        p.CompoCos = static_cast<float>(std::cos(c.angle * RadiansParDegre));
        p.CompoSin = static_cast<float>(std::sin(c.angle * RadiansParDegre));
        return p;
    }
    // Sums of two 16-bit ends formed wide: the midpoint always fits.
    p.CompoX = static_cast<int32_t>(ArrondiPair((int32_t{c.X} + c.X2) / 2.0));
    p.CompoY = static_cast<int32_t>(ArrondiPair((int32_t{c.Y} + c.Y2) / 2.0));
    const float l = LongueurEtirable(c);
    if (l >= 1) {
        p.CompoCos = static_cast<float>((int32_t{c.X2} - c.X) / static_cast<double>(l));
        p.CompoSin = static_cast<float>((int32_t{c.Y2} - c.Y) / static_cast<double>(l));
    }
    return p;
}
