#pragma once

#include <array>
#include <cstdint>

// The pick tolerances, mil, by entry of the tolerance menu (entries 0 to 3);
// the settings file stores the entry.
inline constexpr std::array<int16_t, 4> TolerancesSelection{0, 10, 50, 100};
