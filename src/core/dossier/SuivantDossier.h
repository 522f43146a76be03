#pragma once

#include "core/language/CleMessage.h"
#include "core/model/Html_Data.h"

#include <cstdint>
#include <vector>

// The test of the dossier wizard's Next button: the texts of the rows of page
// `Etape` whose file is missing, in the order the message lists them; none
// when the page may be left. Pages 2, 5 and 6 are tested, and only while
// their master box is checked (not 0); a row counts when its box is checked
// (1), or for the comment file when its option is chosen, and every row of
// the page is tested.
std::vector<CleMessage> FichiersManquants(const Html_Data& reglages, int16_t Etape);
