#pragma once

#include "core/model/Solide.h"

#include <array>
#include <optional>
#include <string>

class Langue;

// What the solid panel shows for a solid: its six position and size fields
// (SX, SY, SZ, STX, STY, STZ), each with its label, tooltip and whether it is
// shown, and whether the angle is shown. The three position fields are
// always shown; a segment shows its two end points in the six fields.
struct ChampPanneauSolide {
    bool Visible = true;
    std::string Libelle;
    std::string Info;
    std::string Valeur;
};

struct PanneauSolide {
    std::array<ChampPanneauSolide, 6> Champs;
    bool AngleVisible = true;
};

// Nothing for a primitive outside 0 to 7: the panel keeps its layout and
// values.
std::optional<PanneauSolide> DisposerPanneauSolide(const Solide& solide, const Langue& langue, char separateur);
