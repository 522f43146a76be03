#pragma once

#include <string>
#include <string_view>

class Langue;

// The About box's text: the program's line, the two built-in texts, the date
// and version line, and the system's version with its service-pack text,
// parted by blank lines (CR LF twice); the words come from the main window's
// section.
std::string TexteAPropos(const Langue& langue, std::string_view texteInterne1, std::string_view texteInterne2,
                         std::string_view version, std::string_view servicePack);
