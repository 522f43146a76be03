#pragma once

#include <string>
#include <vector>

// The widest texts the position label can show, the move form and the click
// form, so that the label can be sized to show any position whole.
std::vector<std::string> TextesLabelPositionLongs(char separateur);
