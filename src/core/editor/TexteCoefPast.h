#pragma once

#include <cstdint>
#include <string>

// A pad-size coefficient (per mille) as its boxes and the popup's label show
// it: in percent with one decimal and the system's separator, then "%"
// (pattern "###.0"): 1000 "100,0%", 95 "9,5%", 5 ",5%".
std::string TexteCoefPast(int16_t coef, char separateur);
