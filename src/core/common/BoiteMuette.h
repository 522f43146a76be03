#pragma once

#include "core/common/BoiteMessage.h"

// A message box that shows nothing, for the files read before any language is
// loaded, when a report could only show bare message keys.
class BoiteMuette : public BoiteMessage {
public:
    ReponseMessage Afficher(const std::string&, const std::string&, BoutonsMessage boutons, IconeMessage) override
    {
        return boutons == BoutonsMessage::OuiNon || boutons == BoutonsMessage::OuiNonDefautNon
                   ? ReponseMessage::Non
                   : ReponseMessage::Annuler;
    }
};
