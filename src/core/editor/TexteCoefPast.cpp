/*
 * Formats a per-mille coefficient as a percent through TexteDecimal, without a leading zero.
 */
#include "core/editor/TexteCoefPast.h"

#include "core/editor/TexteDecimal.h"

std::string TexteCoefPast(int16_t coef, char separateur)
{
    return TexteDecimal(coef / 10.0, 1, 1, separateur, false) + "%";
}
