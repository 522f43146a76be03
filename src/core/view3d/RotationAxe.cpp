/*
 * Turns a point about an axis by splitting it into its part along the axis and the part across it,
 * and gives the unit direction of two angles.
 */
#include "core/view3d/RotationAxe.h"

#include <cmath>

Vecteur3D TournerAutourAxe(Vecteur3D p, Vecteur3D n, float r)
{
    const float carre = n.X * n.X + n.Y * n.Y + n.Z * n.Z;
    // The projection divides by the squared length, so n needs no normalising: n (0, 0, 2) and p
    // (1, 0, 3) give t 1.5, a (0, 0, 3) and q (1, 0, 0).
    const float t = (n.X * p.X + n.Y * p.Y + n.Z * p.Z) / carre;
    const Vecteur3D a{t * n.X, t * n.Y, t * n.Z};
    const Vecteur3D q{p.X - a.X, p.Y - a.Y, p.Z - a.Z};
    const float s = std::sin(r) / std::sqrt(carre);
    const float c = std::cos(r);
    return {a.X + c * q.X + s * (n.Z * q.Y - n.Y * q.Z),
            a.Y + c * q.Y + s * (n.X * q.Z - n.Z * q.X),
            a.Z + c * q.Z + s * (n.Y * q.X - n.X * q.Y)};
}

Vecteur3D Direction3D(float ax, float ay)
{
    const float cx = std::cos(ax);
    return {-std::sin(ay) * cx, std::sin(ax), std::cos(ay) * cx};
}
