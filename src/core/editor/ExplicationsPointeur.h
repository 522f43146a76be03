#pragma once

#include "core/language/CleMessage.h"

#include <optional>
#include <string_view>

// Which controls of the pointer panel show for an action of the pointer
// mode, and the message that explains it. The angle box and the stretchable
// label are left as the pick set them while a component is dragged whole.
struct ExplicationsPointeur {
    bool MR_Face;
    bool MR_Largeur;
    bool MR_RefValeur;
    std::optional<bool> MR_Angle;
    std::optional<bool> MR_LabelEti;
    bool MR_CoefPast;
    CleMessage Cle;
};

// Nothing for an action that is not the pointer's: the panel stays as it is.
std::optional<ExplicationsPointeur> ExplicationsDePointeur(std::string_view action);
