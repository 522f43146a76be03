#pragma once

#include "core/model/Liste.h"

#include <string>
#include <vector>

struct TexteCuivre;

// The fonts of the board's copper texts, each once, in the order of first
// use. Case counts: "Arial" and "arial" are two fonts.
std::vector<std::string> PolicesCircuit(const Liste<TexteCuivre>& textes);
