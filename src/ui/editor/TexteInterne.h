#pragma once

#include <cstdint>
#include <string>

// One of the program's two built-in texts, shown in the main window's caption
// and in the About box: 1 (37 characters) or 2 (23 characters); an empty
// text for any other number. They are kept scrambled in the program and
// unscrambled at each call.
std::string TexteInterne(int16_t numero);
