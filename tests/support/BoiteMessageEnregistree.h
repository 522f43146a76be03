#pragma once

#include "core/common/BoiteMessage.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Records every box instead of showing it, and answers from a queue of
// prepared replies; when the queue is empty, by `repondre` when a test set it,
// else OK, and Oui for a question.
class BoiteMessageEnregistree : public BoiteMessage {
public:
    struct Appel {
        std::string texte;
        std::string titre;
        BoutonsMessage boutons;
        IconeMessage icone;
    };

    std::vector<Appel> appels;
    std::deque<ReponseMessage> reponses;
    std::function<ReponseMessage(const Appel&)> repondre;

    ReponseMessage Afficher(const std::string& texte, const std::string& titre, BoutonsMessage boutons,
                            IconeMessage icone) override
    {
        appels.push_back({texte, titre, boutons, icone});
        if (!reponses.empty()) {
            const ReponseMessage reponse = reponses.front();
            reponses.pop_front();
            return reponse;
        }
        if (repondre)
            return repondre(appels.back());
        return boutons == BoutonsMessage::OuiNon || boutons == BoutonsMessage::OuiNonDefautNon ? ReponseMessage::Oui
                                                                                               : ReponseMessage::OK;
    }
};
