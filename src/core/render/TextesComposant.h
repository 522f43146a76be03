#pragma once

#include "core/model/ReglagesAffichage.h"

#include <cstdint>

// What the display settings ask of the component reference and value texts:
// the text height in pixels at 0.12 pixel per mil (twice the checked size, 4
// to 12; 0, the face's default height, when no size bears the mark) and which
// of the two texts are shown.
struct TextesComposant {
    int32_t SFont = 16;
    bool TxtRef = true;
    bool TxtValeur = true;
};

TextesComposant TextesComposantAffiches(const ReglagesAffichage& reglages);
