#pragma once

#include "core/model/Solide.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The rules of the solid fields of the component-type editor. Each takes the
// value read from a field and gives the solid as it becomes, or nothing when
// a value would leave the 16-bit range: the solid then keeps every value.
// Halves of sizes are exact and results rounded half to even.

// Axes of the position and size fields.
enum class AxeSolide { X, Y, Z };

// What a size field reads: the bounded absolute value, but the signed one for
// a segment, whose size fields hold its second end point.
int16_t LireTailleSolide(const Solide& solide, std::string_view texte);

// A position field: X or Y, or the underside's height above the board (the
// centre Z is then the half height above it). For a segment, the first end
// point's coordinate, the second end point kept.
std::optional<Solide> PlacerSolide(const Solide& solide, AxeSolide axe, int16_t valeur);

// A size field by the primitive's rule, which keeps its sizes consistent. For
// a segment, the second end point's coordinate, the first kept. The type-3
// entry of the Y size puts the underside at `dessous` again (the number of the
// underside field), since a torus standing upright grows from its base.
std::optional<Solide> DimensionnerSolide(const Solide& solide, AxeSolide axe, int16_t valeur, int16_t dessous);

// Another primitive, its sizes adapted to it; the centre stays.
std::optional<Solide> ChangerPrimitive(const Solide& solide, int16_t typ);
