#pragma once

#include <cstdint>
#include <string>

// A file size as the search windows list it: bytes up to 1023 (" o"), then
// kilobytes up to 1048575 (" Ko"), then megabytes (" Mo"), with two decimals.
std::string TexteTaille(uintmax_t octets, char separateur);
