#pragma once

#include <string>

// The three texts that follow a field's label in a macro's error lines.
struct MessagesMacro {
    std::string TropGrand; // "err_TropGrand": value too large
    std::string TropPetit; // "err_TropPetit": value too small
    std::string Negatif;   // "err_Negatif": value not positive
};
