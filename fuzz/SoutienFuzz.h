#pragma once

// What every fuzz target needs: a message box that shows nothing and a check
// that stops the run, so that libFuzzer keeps the input.
#include "core/common/BoiteMessage.h"

#include <cstdlib>
#include <string>

class BoiteMuetteFuzz : public BoiteMessage {
public:
    ReponseMessage Afficher(const std::string&, const std::string&, BoutonsMessage) override
    {
        return ReponseMessage::OK;
    }
};

inline void Exiger(bool condition)
{
    if (!condition)
        std::abort();
}
