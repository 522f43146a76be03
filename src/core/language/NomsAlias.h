#pragma once

#include <string_view>

// Component categories and types are shown, sorted and matched by their
// English names in every language but French; the comparison is exact, so a
// file that names its language "francais" gets the English names.
inline bool NomsAliasSelonLangue(std::string_view nomLangue) { return nomLangue != "Français"; }
