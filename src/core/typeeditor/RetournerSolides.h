#pragma once

struct TypeCompo;

// Turns every solid of the type a quarter turn about the X axis: Y takes Z
// and Z takes -Y; boxes exchange their Y and Z sizes, a cylinder lying across
// the board stands up and a standing one lies down turned by 90 degrees, so
// that turning twice gives the bodies back. Pads and leads stay.
void RetournerSolides(TypeCompo& type);
