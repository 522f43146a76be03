#pragma once

#include "core/common/EcrivainItems.h"
#include "core/common/LecteurItems.h"

#include <string>
#include <string_view>

// A free text that may hold anything, commas, quotes and line breaks
// included: its length in characters on one line, the raw text on the next.
// A text longer than 32767 characters is refused by the writer.
void EcrireTexteBrut(EcrivainItems& ecrivain, std::string_view texte);

// Reads a text written by EcrireTexteBrut; an invalid length or a file that
// ends inside the text leaves the reader failed and gives an empty text.
std::string LireTexteBrut(LecteurItems& lecteur);
