/*
 * Computes which pixels a circle or ellipse drawn with a wide pen sets, one row at a time.
 * DemiLargeur gives the exact half width of one row of an ellipse. DemiLargeurInterieur uses it on
 * the narrowed ellipse to find the inside. Plages and Profil walk the rows with both. The
 * constructor stores the clamped semi-axes and the widening Elargi, which both walks add to the
 * semi-axes and DemiLargeurInterieur subtracts from them.
 */
#include "core/render/TraceEllipse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Far beyond any picture's diagonal, and small enough for exact whole numbers
// in a double: a larger radius draws as this one inside any picture.
constexpr double DemiAxeMaximal = 1e9;
} // namespace

// The pen width is raised to at least 1 before halving, so a width of 0 or less draws like width 1
// (Elargi 0); width 3 gives 1 and width 4 gives 1.5.
TraceEllipse::TraceEllipse(int64_t cx, int64_t cy, double demiAxeX, double demiAxeY, int32_t largeurPlume)
    : Cx(cx), Cy(cy), A(std::min(demiAxeX, DemiAxeMaximal)), B(std::min(demiAxeY, DemiAxeMaximal)),
      Elargi((std::max(largeurPlume, 1) - 1) / 2.0)
{
}

int64_t TraceEllipse::DemiLargeur(double a, double b, int64_t dy)
{
    const double y = static_cast<double>(dy);
    // Written as !(a >= 0) so that a NaN semi-axis also gives an empty row; rows farther than b
    // from the centre are empty too.
    if (!(a >= 0) || !(b >= 0) || std::fabs(y) > b)
        return -1;
    // With b at 0 only dy = 0 is left after the test above, so the row is the whole span and no
    // division by b is needed.
    if (b == 0)
        return static_cast<int64_t>(std::floor(a));
    // Largest i with i^2 b^2 <= a^2 (b^2 - y^2), settled exactly after the
    // square root's estimate.
    const double borne = a * a * (b * b - y * y);
    auto dedans = [&](double i) { return i * i * b * b <= borne; };
    // The square root can be off by one through rounding, and the two loops move i to the exact
    // answer. Example: a = 5, b = 3, dy = 2 gives borne 125 and estimate floor(11.18 / 3) = 3; 3
    // passes (81 <= 125) and 4 fails (144), so 3.
    double i = std::floor(std::sqrt(std::max(borne, 0.0)) / b);
    while (i > 0 && !dedans(i))
        i -= 1;
    while (i + 1 <= a && dedans(i + 1))
        i += 1;
    return static_cast<int64_t>(std::min(i, std::floor(a)));
}

int64_t TraceEllipse::DemiLargeurInterieur(int64_t dy) const
{
    // The inside pixel must itself lie in the narrowed ellipse and so must its four neighbours:
    // the row's half width less one covers left and right, and the rows above and below cover up
    // and down; an empty neighbour row makes the result negative.
    const double a = A - Elargi;
    const double b = B - Elargi;
    return std::min({DemiLargeur(a, b, dy) - 1, DemiLargeur(a, b, dy - 1), DemiLargeur(a, b, dy + 1)});
}

void TraceEllipse::Plages(int64_t yMin, int64_t yMax, bool avecInterieur,
                          const std::function<void(const Plage&)>& visiter) const
{
    const double aExterieur = A + Elargi;
    const double bExterieur = B + Elargi;
    // Also rejects NaN and infinite widened axes, which would make the row range below
    // meaningless.
    if (!(aExterieur >= 0) || !(bExterieur >= 0) || !std::isfinite(aExterieur) || !std::isfinite(bExterieur))
        return;
    const auto portee = static_cast<int64_t>(std::floor(bExterieur));
    // Only rows inside both the shape's reach and the requested window are visited.
    const int64_t premier = std::max(yMin, Cy - portee);
    const int64_t dernier = std::min(yMax, Cy + portee);
    for (int64_t y = premier; y <= dernier; ++y) {
        const int64_t dy = y - Cy;
        const int64_t exterieur = DemiLargeur(aExterieur, bExterieur, dy);
        if (exterieur < 0)
            continue;
        const int64_t interieur = DemiLargeurInterieur(dy);
        // A row with no inside is one outline run across its whole width.
        if (interieur < 0) {
            visiter({y, Cx - exterieur, Cx + exterieur, true});
            continue;
        }
        // The outline runs stop one pixel short of the inside run, so no pixel is set twice.
        // Example: Cx 10, exterieur 5, interieur 2 gives 5 to 7, inside 8 to 12, then 13 to 15.
        visiter({y, Cx - exterieur, Cx - interieur - 1, true});
        if (avecInterieur)
            visiter({y, Cx - interieur, Cx + interieur, false});
        visiter({y, Cx + interieur + 1, Cx + exterieur, true});
    }
}

std::vector<TraceEllipse::Rangee> TraceEllipse::Profil(int64_t rangeesMaximales) const
{
    const double aExterieur = A + Elargi;
    const double bExterieur = B + Elargi;
    // Written as negated tests so that a NaN widened axis also yields an empty profile.
    if (!(aExterieur >= 0) || !(bExterieur >= 0) || !(bExterieur <= static_cast<double>(rangeesMaximales)))
        return {};
    const auto portee = static_cast<int64_t>(std::floor(bExterieur));
    std::vector<Rangee> rangees;
    rangees.reserve(static_cast<size_t>(portee) + 1);
    for (int64_t dy = 0; dy <= portee; ++dy) {
        const int64_t exterieur = DemiLargeur(aExterieur, bExterieur, dy);
        // The inside is only computed for rows that exist, so an empty row stores -1 in both
        // fields.
        rangees.push_back({exterieur, exterieur < 0 ? -1 : DemiLargeurInterieur(dy)});
    }
    return rangees;
}

double TraceEllipse::PositionSurContour(int64_t x, int64_t y) const
{
    const double angle = std::atan2(static_cast<double>(y - Cy), static_cast<double>(x - Cx));
    // atan2 returns (-pi, pi], and the shift puts it in [0, 2 pi). Multiplying by the mean
    // semi-axis turns the angle into a length along the outline. Example: a circle of radius 10 at
    // angle pi / 2 gives 5 pi, about 15.7.
    return (angle < 0 ? angle + 2 * std::numbers::pi : angle) * (A + B) / 2;
}
