#include "core/macros/BranchesMeandre.h"

#include <algorithm>
#include <cmath>

namespace {

// The integer part of x as a leg count; an out-of-range x (a target far
// beyond any board) is held to the 16-bit range.
int16_t PartieEntiere(double x)
{
    const double a = std::trunc(x);
    if (!(a > -32768.0))
        return -32768;
    return a > 32767.0 ? int16_t{32767} : static_cast<int16_t>(a);
}

int16_t Ajuster(int16_t a, int16_t Connexion, int16_t pas)
{
    int32_t n = a;
    switch (Connexion) {
    case 1:
        if (EstPair(a))
            n += pas;
        return static_cast<int16_t>(std::clamp<int32_t>(n, 3, 32767));
    case 3:
        return static_cast<int16_t>(std::max<int32_t>(n, 2));
    default:
        if (!EstPair(a))
            n += pas;
        return static_cast<int16_t>(std::clamp<int32_t>(n, 2, 32766));
    }
}

} // namespace

bool EstPair(int16_t n) { return n % 2 < 0.1; }

int16_t ArrondirBranchesInf(double x, int16_t Connexion) { return Ajuster(PartieEntiere(x), Connexion, -1); }

int16_t ArrondirBranchesSup(double x, int16_t Connexion)
{
    const int16_t a = PartieEntiere(x);
    return Ajuster(a == 32767 ? a : static_cast<int16_t>(a + 1), Connexion, 1);
}
