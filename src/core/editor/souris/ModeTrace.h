#pragma once

#include "core/editor/souris/ModeFenetre.h"
#include "core/editor/souris/TracePiste.h"

// Mouse mode 3, drawing tracks (TracePiste), with the values of the track
// panel.
class ModeTrace : public ModeFenetre {
public:
    ModeTrace(EtatSouris& souris, EtatApplication& app, FenetreSouris& fenetre);

    TracePiste Trace;

    void Entrer() override;
    // A track in progress is dropped with its rubber band.
    void Quitter() override;
    bool Cliquer(int16_t px, int16_t py, int16_t bouton, int16_t touches) override;
    void Bouger(int16_t px, int16_t py, int16_t bouton, int16_t touches) override;
    // Not between two nodes of a track.
    bool UndoPermis() const override;
    bool EditionEnCours() const override { return false; }
};
