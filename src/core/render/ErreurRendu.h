#pragma once

#include "core/language/CleMessage.h"

#include <stdexcept>

// A drawing that cannot be represented: a picture or page coordinate, size or
// angle beyond the integer range of its target. Raised instead of letting the
// value wrap round, so that a render stops and its caller can show the message
// named by `Cle` (through Langue::MessageLangue).
class ErreurRendu : public std::runtime_error {
public:
    explicit ErreurRendu(CleMessage cle)
        : std::runtime_error(std::string(cle.section) + "/" + std::string(cle.cle)), Cle(cle)
    {
    }

    CleMessage Cle;
};
