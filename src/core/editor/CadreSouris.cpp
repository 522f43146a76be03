/*
 * Turns a pointer position in picture pixels into a snapped board point, with its offset from the
 * grid origin and its place back in picture pixels for the guides, and formats that point as the
 * position label in mil or hundreds of mil and in mm.
 */
#include "core/editor/CadreSouris.h"

#include "core/common/Arrondi.h"
#include "core/editor/TexteDecimal.h"
#include "core/model/VueCircuit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double MmParMil = 0.0254;

int16_t Borne16(double valeur)
{
    // NaN becomes 0; any other value is clamped to the int16_t range before the cast, so the cast
    // cannot overflow.
    if (std::isnan(valeur))
        return 0;
    return static_cast<int16_t>(std::clamp(valeur, static_cast<double>(std::numeric_limits<int16_t>::min()),
                                           static_cast<double>(std::numeric_limits<int16_t>::max())));
}

// One axis: clamp, then count whole grid steps from the origin, the halfway
// point going up, and round the product of the count and the step.
int16_t Aimanter(double pixel, int16_t limite, float echelle, int16_t barre, int16_t origine, float pas)
{
    // Only the upper edge is clamped; a pixel beyond the drawn picture is pulled back to its edge.
    if (pixel > limite)
        pixel = limite;
    const double pasGrille = pas;
    // Pixel 207.5 at scale 0.1, scroll 0, origin 400, step 50: 2075 - 400 = 1675 mil, 33.5 steps,
    // raised by 0.5 and floored to 34, giving 34 * 50 + 400 = 2100.
    const double n = std::floor((pixel / static_cast<double>(echelle) + barre - origine) / pasGrille + 0.5);
    return Borne16(ArrondiPairReel(n * pasGrille) + origine);
}

int32_t PixelGuide(int16_t position, int16_t barre, float echelle)
{
    // The snapped point back in picture pixels, (position - scroll) times the scale, rounded and
    // held to 32 bits; the guides are drawn there.
    return static_cast<int32_t>(
        std::clamp<int64_t>(ArrondiPair((position - barre) * static_cast<double>(echelle)),
                            std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

PointSouris AimanterSouris(double x, double y, const VueCircuit& vue, int16_t barreX, int16_t barreY)
{
    PointSouris point;
    point.X = Aimanter(x, vue.LargeurImage, vue.EchelleEcran, barreX, vue.OrigineX, vue.PasGrille);
    point.Y = Aimanter(y, vue.HauteurImage, vue.EchelleEcran, barreY, vue.OrigineY, vue.PasGrille);
    point.RelX = point.X - vue.OrigineX;
    point.RelY = point.Y - vue.OrigineY;
    point.GuideX = PixelGuide(point.X, barreX, vue.EchelleEcran);
    point.GuideY = PixelGuide(point.Y, barreY, vue.EchelleEcran);
    return point;
}

std::string TexteLabelPosition(const PointSouris& point, bool clic, char separateur)
{
    const auto nombre = [separateur](double valeur) { return TexteDecimal(valeur, 0, 2, separateur); };
    // Millimetres are mil times 0.0254, formatted by TexteDecimal with the caller's separator; 12
    // mil gives 0.3048 mm, shown as 0,3.
    const std::string mm = nombre(point.RelX * MmParMil) + (clic ? " x " : " * ") + nombre(point.RelY * MmParMil);
    if (clic)
        return nombre(point.RelX * 0.01) + " * " + nombre(point.RelY * 0.01) + " (" + mm + " mm)";
    return std::to_string(point.RelX) + " * " + std::to_string(point.RelY) + " (" + mm + " mm)";
}
