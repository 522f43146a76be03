#pragma once

struct Composant;

// Where selection finds a component, mil: the midpoint of the two ends of a
// stretchable one, its placement point otherwise. The sum is taken wide and
// the half kept in single precision, as picking and the reference point of a
// group measure it.
struct LieuComposant {
    float X = 0;
    float Y = 0;
};

LieuComposant LieuDeComposant(const Composant& compo);
