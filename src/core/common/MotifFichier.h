#pragma once

#include <string_view>

// Whether a file name matches a pattern of the file list: "*" any run of
// characters, "?" any one character, letters compared without regard to
// case; several patterns joined by ";" match when one does. An empty pattern
// matches every name.
bool CorrespondMotif(std::string_view nom, std::string_view motifs);
