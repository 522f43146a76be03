#pragma once

#include "core/editor/souris/ModeEdition.h"

class FenetreSouris;
struct EtatApplication;
struct EtatSouris;

// A mode that works on the board state through the main window's controls
// and picture. No mode acts on a release yet.
class ModeFenetre : public ModeEdition {
public:
    void Relacher(int16_t, int16_t, int16_t, int16_t) override {}

protected:
    ModeFenetre(EtatSouris& souris, EtatApplication& app, FenetreSouris& fenetre)
        : souris_(souris), app_(app), fenetre_(fenetre)
    {
    }

    EtatSouris& souris_;
    EtatApplication& app_;
    FenetreSouris& fenetre_;
};
