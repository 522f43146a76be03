#pragma once

#include "core/editor/PanneauComposant.h"
#include "core/model/Composant.h"
#include "core/model/TypeCompo.h"

#include <cstdint>
#include <memory>

class DessinEdition;
struct EtatApplication;
struct EtatSouris;
struct VueCircuit;

// Mouse mode 2: the floating component that follows the mouse and its commit.
// A stretchable type is placed by its two ends, with two clicks. ModePlacer
// owns one and calls Deplacer and Cliquer in mode 2 when no one-shot action is
// pending, with the snapped point and the panel's values, and shows the
// panel's MC_Angle and MC_Ref again after a click.
class PlacementComposant {
public:
    // The type chosen in the type list; every component placed takes it.
    std::shared_ptr<TypeCompo> TypeCompoChoisi;
    // Follows the mouse; a new one after each commit.
    std::shared_ptr<Composant> CompoFlottant = std::make_shared<Composant>();
    // For a stretchable type: the first end (X, Y) follows the mouse, rather
    // than the second (X2, Y2).
    bool ExtremiteInversee = false;

    // The type list's choice (MC_ListeID_Click; also run whenever mode 2 is
    // entered): the type, when there is one, becomes TypeCompoChoisi, and the
    // placing starts again from the first end. Gives whether the chosen type
    // is stretchable: the panel then shows "E T I R A B L E" in place of the
    // angle box.
    bool ChoisirType(std::shared_ptr<TypeCompo> type, EtatSouris& souris);

    // A mouse move: the floating component, refreshed from the panel, moves to
    // the point (both ends before the first end of a stretchable one is
    // fixed, then its free end).
    void Deplacer(int16_t px, int16_t py, const PanneauComposant& panneau, const EtatSouris& souris,
                  EtatApplication& app, DessinEdition& dessin);

    // A click: the left button commits (or fixes the first end of a
    // stretchable component); any other button turns the component by the
    // step of the modifier keys, or a stretchable one end for end. True after
    // a turn: the panel holds the new angle, and the board's whole move
    // handling is to run at the click's point so that the ghost shows it.
    // A left click does nothing while no move has given the floating
    // component one of the loaded types.
    bool Cliquer(int16_t px, int16_t py, int16_t bouton, int16_t touches, PanneauComposant& panneau,
                 EtatSouris& souris, EtatApplication& app, DessinEdition& dessin);

    // Takes the floating component off the picture when it is on it: leaving
    // mode 2, or a copper text to be placed.
    void EffacerFlottant(VueCircuit& vue, DessinEdition& dessin) const;

private:
    void Rafraichir(const PanneauComposant& panneau);
    static void Tourner(int16_t touches, PanneauComposant& panneau);
    void Retourner(const PanneauComposant& panneau, VueCircuit& vue, DessinEdition& dessin);
    void Valider(int16_t px, int16_t py, PanneauComposant& panneau, EtatApplication& app, DessinEdition& dessin);
    void ValiderEtirable(int16_t px, int16_t py, PanneauComposant& panneau, EtatSouris& souris,
                         EtatApplication& app, DessinEdition& dessin);
    void NouveauFlottant(int16_t px, int16_t py, const PanneauComposant& panneau);
    static void IncrementerRefAuto(PanneauComposant& panneau, const EtatApplication& app);
};
