#pragma once

#include <string>
#include <string_view>

// Letter case as the system knows it: over Windows-1252, the code page of
// every data file, so "RÉSISTANCES" and "Résistances" are the same category.
// Its letters with two cases are those of ASCII, À to Þ but × with à to þ but
// ÷, and Š, Œ, Ž, Ÿ; ß, µ and every character outside the code page have one.
// Texts are UTF-8; a byte that is not valid UTF-8 is kept as it stands.

char32_t MajusculeCp1252(char32_t point);
char32_t MinusculeCp1252(char32_t point);

std::string Majuscules(std::string_view texte);
std::string Minuscules(std::string_view texte);

// Below, equal to or above 0 as `a` comes before, with or after `b`, compared
// character by character in capitals (by code point).
int ComparerSansCasse(std::string_view a, std::string_view b);

// Equality without regard to case: type and category names, file kinds,
// extensions and file names.
bool EgalSansCasse(std::string_view a, std::string_view b);

// The text's characters in capitals, as ComparerSansCasse reads them: two
// texts have the same key exactly when EgalSansCasse holds, so that names are
// looked up by key instead of compared one by one.
std::u32string CleSansCasse(std::string_view texte);
