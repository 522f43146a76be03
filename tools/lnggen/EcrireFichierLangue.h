#pragma once

#include "SourceLangue.h"

#include <string>

// The bytes of a language file: the signature and the language name, then one
// record per caption, tooltip or message, each as a line of list items ending
// with the count, the raw text on the next line, and a line end. Windows-1252,
// CR LF.
std::string OctetsFichierLangue(const SourceLangue& langue);
