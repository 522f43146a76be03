#pragma once

#include "core/editor/DessinSelection.h"
#include "core/editor/PanneauComposant.h"
#include "core/editor/PanneauPiste.h"
#include "core/editor/PanneauPointeur.h"
#include "core/editor/PanneauTexteCu.h"

#include <cstdint>

struct PointSouris;
struct TexteCuivre;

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

    virtual PanneauPointeur LirePanneauPointeur() const = 0;
    // A pick shows the object taken in the pointer panel: the face list with
    // the faces of its kind and its face, and for a track its width, for a
    // component its reference, value and coefficient, for a copper text its
    // angle. A component taken whole (not by an end) also shows its angle, or
    // the stretchable label in place of the angle box.
    virtual void MontrerPrisePointeur(const Piste& pist) = 0;
    virtual void MontrerPrisePointeur(const Composant& compo, bool entier) = 0;
    virtual void MontrerPrisePointeur(const TexteCuivre& txtcu) = 0;
    // A right-button turn writes the new angle into the angle box.
    virtual void EcrireAnglePointeur(int16_t angle) = 0;
    // The pointer panel's controls and explanation for the action now under
    // way.
    virtual void AdjExplicationsPointeur() = 0;
    // The modal property dialogs of a Shift-click, editing the object itself
    // live; each gives the saved values back when cancelled.
    virtual void ProprietesPiste(Piste& pist) = 0;
    virtual void ProprietesComposant(Composant& compo) = 0;
    virtual void EditerTexteCuivre(TexteCuivre& txtcu) = 0;

    virtual PanneauTexteCu LirePanneauTexteCu() const = 0;
    virtual void EcrireAngleTexteCu(int16_t angle) = 0;
    // The copper text is placed: its panel gives way to the mode's.
    virtual void MasquerPanneauTexteCu() = 0;
};
