#pragma once

#include "ui/editor/Tobrik.h"

// The main window's insides that tests check: its controls, and the mouse
// state and modes of its dispatcher.
struct AccesTobrik {
    static ControlesTobrik& Controles(Tobrik& tobrik) { return tobrik; }
    static const AiguillageSouris& Aiguillage(const Tobrik& tobrik) { return tobrik.Aiguillage; }
    // For the states no mouse event reaches yet.
    static EtatSouris& Souris(Tobrik& tobrik) { return tobrik.Aiguillage.Souris; }
};

inline ControlesTobrik& Controles(Tobrik& tobrik) { return AccesTobrik::Controles(tobrik); }

inline const AiguillageSouris& Aiguillage(const Tobrik& tobrik) { return AccesTobrik::Aiguillage(tobrik); }
