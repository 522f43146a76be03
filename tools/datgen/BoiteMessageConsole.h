#pragma once

#include "core/common/BoiteMessage.h"

#include <cstdio>

// Message boxes of the tool's own checks, printed on the error output.
class BoiteMessageConsole : public BoiteMessage {
public:
    ReponseMessage Afficher(const std::string& texte, const std::string& titre, BoutonsMessage, IconeMessage) override
    {
        std::fprintf(stderr, "%s: %s\n", titre.c_str(), texte.c_str());
        return ReponseMessage::OK;
    }
};
