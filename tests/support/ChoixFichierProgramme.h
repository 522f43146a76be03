#pragma once

#include "core/common/ChoixFichier.h"

#include <deque>
#include <string>
#include <vector>

// Answers the file questions from a queue of prepared paths (an empty text,
// as a cancelled chooser, once the queue is empty) and records each question.
class ChoixFichierProgramme : public ChoixFichier {
public:
    struct Question {
        int16_t Sorte;
        std::string Filtre;
    };

    std::vector<Question> questions;
    std::deque<std::string> reponses;

    std::string SFichier(int16_t Sorte, const std::string& Filtre) override
    {
        questions.push_back({Sorte, Filtre});
        if (reponses.empty())
            return {};
        std::string reponse = reponses.front();
        reponses.pop_front();
        return reponse;
    }
};
