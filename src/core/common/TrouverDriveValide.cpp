/*
 * Picks the next readable drive after a failed one, for the drive chooser.
 */
#include "core/common/TrouverDriveValide.h"

std::optional<size_t> TrouverDriveValide(size_t nombreLecteurs, size_t dernierEssai,
                                         const std::function<bool(size_t)>& lisible)
{
    size_t index = dernierEssai;
    // With zero drives the loop never runs, so the modulo never divides by zero.
    for (size_t essai = 0; essai < nombreLecteurs; ++essai) {
        index = (index + 1) % nombreLecteurs;
        if (lisible(index))
            return index;
    }
    return std::nullopt;
}
