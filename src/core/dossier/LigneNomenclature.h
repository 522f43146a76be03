#pragma once

#include <array>
#include <string>

// One row of the bill of materials: the six cells as shown (board position,
// category, type, reference, value, face) and the duplicate mark of its
// reference cell, which travels with the row through every sort.
struct LigneNomenclature {
    std::array<std::string, 6> Cellules;
    bool Marquee = false;
};
