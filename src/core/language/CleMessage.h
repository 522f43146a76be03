#pragma once

#include <string_view>

// A message key with its section, for keys kept in tables rather than written
// at a call of MessageLangue. The language-file test collects the keys the
// program uses from the literal arguments of MessageLangue(...) calls and of
// CleMessage{...} initialisers, so every key must be written in one of these
// two forms with literal texts.
struct CleMessage {
    std::string_view section;
    std::string_view cle;
};
