/*
 * Works out where a component's type lands on the board: a centre in whole mil, the cosine and
 * sine of its direction, and whether it is mirrored. A stretchable type takes its centre and
 * direction from its two end points, dividing by the line's length; any other type uses (X, Y) and
 * its angle in degrees.
 */
#include "core/render/PlacerComposant.h"

#include "core/common/Arrondi.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr double RadiansParDegre = 0.0174532925199433;

} // namespace

float LongueurEtirable(const Composant& c)
{
    // Ends are widened before subtracting, so no 16-bit difference overflows; (0, 0) to (30, 40)
    // gives 50.
    const double dx = int32_t{c.X} - c.X2, dy = int32_t{c.Y} - c.Y2;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

bool FaceRetournee(int16_t Face)
{
    return Face == 2 || Face == 4;
}

PointReel CentreComposant(const Composant& c)
{
    if (!c.typec->Etirable)
        return {static_cast<double>(c.X), static_cast<double>(c.Y)};
    // Sums of two 16-bit ends formed wide: the midpoint always fits.
    return {ArrondiPairReel((int32_t{c.X} + c.X2) / 2.0), ArrondiPairReel((int32_t{c.Y} + c.Y2) / 2.0)};
}

PlacementCompo PlacerComposant(const Composant& c)
{
    PlacementCompo p;
    p.CompoRetourne = FaceRetournee(c.Face);
    const PointReel centre = CentreComposant(c);
    p.CompoX = static_cast<int32_t>(centre.X);
    p.CompoY = static_cast<int32_t>(centre.Y);
    if (!c.typec->Etirable) {
        p.CompoCos = static_cast<float>(std::cos(c.angle * RadiansParDegre));
        p.CompoSin = static_cast<float>(std::sin(c.angle * RadiansParDegre));
        return p;
    }
    const float l = LongueurEtirable(c);
    // A line under 1 mil keeps the identity direction (cos 1, sin 0) rather than dividing by a
    // near-zero length.
    if (l >= 1) {
        p.CompoCos = static_cast<float>((int32_t{c.X2} - c.X) / static_cast<double>(l));
        p.CompoSin = static_cast<float>((int32_t{c.Y2} - c.Y) / static_cast<double>(l));
    }
    return p;
}
