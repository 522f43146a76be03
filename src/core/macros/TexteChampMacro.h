#pragma once

#include <string>
#include <string_view>

// The macro dialog's field texts, read as the fields are (the system's
// number format first, then the leading number with ".") and written in the
// general number format with the system's decimal separator.

// A length field switched to the other unit: the value read, times 0.0254
// towards mm, divided by it towards mil.
std::string TexteConvertiUnite(std::string_view texte, bool versMm, char separateur);

// A field's first text: the one given when it reads back as `valeur` under
// this separator, else `valeur` written in the system's format.
std::string TexteInitialChamp(std::string_view texte, double valeur, char separateur);
