#pragma once

#include <array>

// The zoom and rotation lists of the image exports. Zoom entry 3, "Zoom X1",
// is the default.
inline constexpr std::array<const char*, 13> EntreesZoomExport{
    "Zoom X1/4", "Zoom X1/2", "Zoom X3/4", "Zoom X1", "Zoom X2", "Zoom X3", "Zoom X4",
    "Zoom X5",   "Zoom X6",   "Zoom X7",   "Zoom X8", "Zoom X9", "Zoom X10"};
inline constexpr int ZoomExportDefaut = 3;

// The scale factor of a zoom entry: 0.25, 0.5, 0.75, then 1 to 10.
inline double FacteurZoomExport(int index)
{
    return index < ZoomExportDefaut ? (index + 1) * 0.25 : index - 2;
}

inline constexpr std::array<const char*, 4> EntreesRotationExport{"0°", "90°", "180°", "270°"};
