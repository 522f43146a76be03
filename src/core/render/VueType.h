#pragma once

#include <cstdint>
#include <optional>

// One of the three orthographic views of a component type, as the type's
// bodies and grid draw in it. A point is given by its two coordinates along
// the view's own axes, in mil of the views' frame (the type's origin already
// moved to the views' centre, the board plane lifted by CZ):
//
//   face view       (x, y): x to the right, y downward
//   view from above (x, z): x to the right, z upward
//   left view       (z, y): z to the left, y downward
//
// The view turns them into pixels of its picture; lines and circles take the
// picture's pen colour, points the colour given.
class VueType {
public:
    virtual ~VueType() = default;

    virtual void Ligne(double h1, double v1, double h2, double v2) = 0;
    // A circle of radius `rayon` mil, or with `aspect` (vertical over
    // horizontal semi-axis on the picture) an ellipse whose longer semi-axis
    // is `rayon`.
    virtual void Cercle(double h, double v, double rayon, std::optional<double> aspect = std::nullopt) = 0;
    virtual void Point(double h, double v, uint32_t couleur) = 0;
};
