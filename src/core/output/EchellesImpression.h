#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The print scales: the texts of the scale list and their factors, these
// decimals exactly (not the square roots they stand for). At 1 a mil of the
// board is a mil of paper.
inline constexpr std::array<std::string_view, 9> TextesEchelles{
    "400 %", "282.8 %", "200 %", "141.4 %", "100 %", "70.71 %", "50 %", "35.36 %", "25 %"};
inline constexpr std::array<double, 9> FacteursEchelles{4, 2.828, 2, 1.414, 1, 0.7071, 0.5, 0.3536, 0.25};
inline constexpr int EchelleParDefaut = 4;

// The rotation lists: entry i turns by i x 90 degrees.
inline constexpr std::array<std::string_view, 4> TextesRotations{"0°", "90°", "180°", "270°"};
