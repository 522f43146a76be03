/*
 * Picks the unit for a byte count and formats it; with a comma separator, 1536 bytes gives "1,50
 * Ko".
 */
#include "core/editor/TexteTaille.h"

#include "core/editor/TexteDecimal.h"

std::string TexteTaille(uintmax_t octets, char separateur)
{
    if (octets <= 1023)
        return std::to_string(octets) + " o";
    if (octets <= 1048575)
        return TexteDecimal(static_cast<double>(octets) / 1024.0, 2, 2, separateur) + " Ko";
    return TexteDecimal(static_cast<double>(octets) / 1048576.0, 2, 2, separateur) + " Mo";
}
