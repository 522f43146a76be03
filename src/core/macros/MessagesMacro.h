#pragma once

#include <string>

// The three texts that follow a field's label in a macro's error lines.
struct MessagesMacro {
    std::string TropGrand; // "err_TropGrand": value too large
    std::string TropPetit; // "err_TropPetit": value too small
    std::string Negatif;   // "err_Negatif": value not positive
};

// An error line: the field's label, the message, a line end.
inline void LigneErreur(std::string& erreurs, const char* libelle, const std::string& message)
{
    erreurs += libelle + message + "\r\n";
}
