#pragma once

#include "core/common/RectangleTwips.h"

#include <optional>

// Where the long-message window puts its text box and its two buttons for an
// outer window size, in twips; nothing (the controls stay where they are)
// unless both the width and the height exceed 4000.
struct DispositionMess {
    RectangleTwips Message;
    RectangleTwips OK;
    RectangleTwips Copier;
};

std::optional<DispositionMess> DisposerMess(double largeur, double hauteur);
