#pragma once

#include <cstdint>

struct TypeCompo;

enum class Axe { X, Y, Z };

// Shifts the whole type by `pas` mil along the axis: every solid and lead,
// and along X or Y every pad too (pads have no height). A segment's vector
// moves with its centre and stays as it is. Returns false, the type left
// untouched, when a value would leave the 16-bit range.
bool DeplacerTypeCompo(TypeCompo& type, Axe axe, int pas);

// Mirrors the whole type by negating the coordinate of that axis (X or Y):
// pads, leads and solid centres, a segment's vector component along it, and
// every solid's angle a becoming 360 - a (360 giving 0), so that mirroring
// twice gives every value back. Returns false, the type left untouched, when
// a value cannot be stored: the negation of -32768, an angle below -32407.
bool InverserTypeCompo(TypeCompo& type, Axe axe);
