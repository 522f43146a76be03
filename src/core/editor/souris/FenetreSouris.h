#pragma once

#include "core/editor/DessinSelection.h"
#include "core/editor/PanneauComposant.h"
#include "core/editor/PanneauPiste.h"

#include <cstdint>

struct PointSouris;

// What the mouse modes ask of the board window besides drawing: the
// position label and guides, the type previews, the side
// panels' values, and the Save entry. The main window answers with its
// controls; tests with a recording fake.
class FenetreSouris : public DessinSelection {
public:
    // The position label (click or move format) and the guides at the
    // snapped point.
    virtual void AfficherPosition(const PointSouris& point, bool clic) = 0;
    // Hides the type previews.
    virtual void ArreterPrev() = 0;
    virtual PanneauComposant LirePanneauComposant() const = 0;
    // Only what placing writes back: a turn's angle, the next reference.
    virtual void EcrirePanneauComposant(const PanneauComposant& panneau) = 0;
    virtual PanneauPiste LirePanneauPiste() const = 0;
    // The Save entry follows the document's modified flag.
    virtual void ActualiserEnregistrer() = 0;
};
