#pragma once

#include <string>

// What a run of the dossier generator asks of the window that shows it.
// Questions and reports go through the run's BoiteMessage.
class HoteDossier {
public:
    virtual ~HoteDossier() = default;
    // The task label's text.
    virtual void AfficherTache(const std::string& texte) = 0;
    // The overall and the task progress bars; both start at 0.
    virtual void ProgressionGenerale(int valeur, int maximum) = 0;
    virtual void ProgressionTache(int valeur, int maximum) = 0;
    // Lets the event loop run once and repaints the window. The window must
    // not be closed or destroyed from it.
    virtual void Ceder() = 0;
};
