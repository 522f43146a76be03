#pragma once

#include "core/language/CleMessage.h"

class HoteDossier;
class Langue;

// The overall progress of a run: each step announced moves the bar by one and
// names the task, so the bar ends full when the steps match the count.
class AvancementDossier {
public:
    AvancementDossier(HoteDossier& hote, const Langue& langue, int nombreEtapes);

    // The task label alone, without a step.
    void Tache(const CleMessage& cle);
    void Etape(const CleMessage& cle);

private:
    HoteDossier& Hote;
    const Langue& langue;
    int Maximum;
    int Valeur = 1;
};
