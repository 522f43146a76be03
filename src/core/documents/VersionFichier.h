#pragma once

#include <cstdint>
#include <string_view>

// The current version of a data file's kind ("KRB", "KRT", "DAT", "DIP",
// "LND", "WSP", compared without regard to case); 0 for any other text.
int16_t VersionFichier(std::string_view sorte);
