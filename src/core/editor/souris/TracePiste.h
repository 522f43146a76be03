#pragma once

#include "core/editor/PanneauPiste.h"
#include "core/model/Piste.h"

#include <cstdint>
#include <memory>

class DessinEdition;
struct EtatApplication;
struct EtatSouris;
struct VueCircuit;

// Mouse mode 3: a track drawn node by node. A click starts it, each further
// left click fixes a corner, any other button ends it where the last move
// left its last node; between clicks the last segment follows the mouse. The
// ModeTrace owns one and calls Deplacer and Cliquer from the board
// picture's mouse handlers in mode 3 when no one-shot action is pending, with
// the snapped point.
class TracePiste {
public:
    // The track being drawn: its fixed nodes, then the rubber node that
    // follows the mouse. A new empty one after each commit.
    std::shared_ptr<Piste> PisteFlottante = std::make_shared<Piste>();

    void Cliquer(int16_t px, int16_t py, int16_t bouton, const PanneauPiste& panneau, EtatSouris& souris,
                 EtatApplication& app, DessinEdition& dessin);
    void Deplacer(int16_t px, int16_t py, const PanneauPiste& panneau, const EtatSouris& souris,
                  EtatApplication& app, DessinEdition& dessin);

    // Leaving mode 3: a track in progress is dropped, its rubber band taken off
    // the picture, so that the next track starts from no nodes.
    void AbandonnerPiste(VueCircuit& vue, DessinEdition& dessin);

private:
    // Width and face from the panel, at every click and move, so that a change
    // shows on the whole track in progress.
    void LirePanneau(const PanneauPiste& panneau);
};
