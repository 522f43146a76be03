#pragma once

#include <cstdint>
#include <string>

// What the copper-text panel holds for the text being placed. MT_Angle keeps
// its text from one copper text to the next.
struct PanneauTexteCu {
    std::string MT_Angle = "0";  // read with LireAngle
    int16_t MT_Face = 0;         // list index; the face is index + 1
};
