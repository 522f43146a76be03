#pragma once

// A position of the 3D scene, in single precision.
struct Vecteur3D {
    float X = 0, Y = 0, Z = 0;
};

// Turns p through r radians about the axis of direction n through the origin,
// clockwise when looking along n (a turn by -r under the right-hand rule):
// about (0, 0, -1), (x, y) goes to (x cos r - y sin r, x sin r + y cos r).
// n need not be of unit length but must not be zero. All in single precision,
// as the scenes' residues depend on it.
Vecteur3D TournerAutourAxe(Vecteur3D p, Vecteur3D n, float r);

// The unit direction of two angles (radians): (-sin ay cos ax, sin ax,
// cos ay cos ax), (0, 0, 1) for both angles 0.
Vecteur3D Direction3D(float ax, float ay);
