#pragma once

#include <cstdint>

// The mouse buttons and modifier keys as the board picture's events give
// them: one bit each.
namespace BoutonsSouris {
inline constexpr int16_t Gauche = 1;
inline constexpr int16_t Droit = 2;
inline constexpr int16_t Milieu = 4;
} // namespace BoutonsSouris

namespace TouchesSouris {
inline constexpr int16_t Shift = 1;
inline constexpr int16_t Ctrl = 2;
inline constexpr int16_t Alt = 4;
} // namespace TouchesSouris
