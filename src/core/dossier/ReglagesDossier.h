#pragma once

#include "core/model/Html_Data.h"

#include <cstdint>

// What one run of the dossier generator is asked to write: the wizard's
// setting controls, read once they can no longer change, and the image
// format box, which is not kept with the document. Multi-line texts hold
// their line breaks as CR LF, as the document keeps them: a lone LF joins
// its two lines on the page.
struct ReglagesDossier {
    Html_Data Html;
    int16_t Chk_Bmp = 0;
};

// A check box takes part in a run only when checked (1): partly checked (2)
// counts as not checked.
inline bool Coche(int16_t valeur)
{
    return valeur == 1;
}
