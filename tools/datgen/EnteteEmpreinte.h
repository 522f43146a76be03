#pragma once

#include "core/documents/EmpreinteFichier.h"

#include <string>

// The text of the generated header that gives the program the integrity
// values of the Tobrik.DAT built with it, as `EmpreinteTobrikDAT`.
std::string TexteEnteteEmpreinte(const EmpreinteFichier& empreinte);
