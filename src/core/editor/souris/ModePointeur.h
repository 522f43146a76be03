#pragma once

#include "core/editor/souris/ModeFenetre.h"
#include "core/model/TexteCuivre.h"

#include <cstddef>
#include <memory>

class PlacementComposant;
class TracePiste;
struct Composant;
struct PanneauPointeur;
struct Piste;
struct PrisePointeur;

// Mouse mode 1, the pointer: one object taken off the board (a whole track,
// one of its nodes, one end of a stretchable component, a component, a
// copper text), carried as a ghost that takes the pointer panel's values at
// each move, turned or reshaped by the other buttons, and dropped at the end
// of its list with a left click: one undo step. The component and the track
// it drags are the floating ones of placing and tracing.
//
// A move or turn that would carry a point or the angle beyond 16 bits is not
// made: the object and its ghost stay as they were. A drop erases the ghost
// before it draws the object with the copy pen, so that the picture is the
// one a full redraw would give wherever the object overlaps nothing.
class ModePointeur : public ModeFenetre {
public:
    ModePointeur(EtatSouris& souris, EtatApplication& app, FenetreSouris& fenetre, PlacementComposant& placement,
                 TracePiste& trace);

    // The copper text being dragged.
    std::shared_ptr<TexteCuivre> TexteCuFlottant = std::make_shared<TexteCuivre>();
    // The dragged node's position in the floating track, 1-based.
    std::size_t NumNoeud = 0;

    void Entrer() override;
    // The picture counts as clean, and placing and tracing get new empty
    // floating objects, since a dropped one now stands on the board.
    void Quitter() override;
    bool Cliquer(int16_t px, int16_t py, int16_t bouton, int16_t touches) override;
    void Bouger(int16_t px, int16_t py, int16_t bouton, int16_t touches) override;
    // Only with no object in hand.
    bool UndoPermis() const override;
    bool EditionEnCours() const override;

private:
    void Prendre(int16_t px, int16_t py, bool gauche);
    // Shift alone: the object's property dialog, the object staying in its
    // list at its place; a stretchable component is taken whole.
    void OuvrirProprietes(int16_t px, int16_t py, bool gauche);
    void PrendrePiste(const PrisePointeur& prise, int16_t px, int16_t py);
    void PrendreCompo(const PrisePointeur& prise);
    void PrendreTexte(const PrisePointeur& prise);
    void Deposer();
    // The right button; true when the move handling is to follow at once.
    bool Tourner(int16_t px, int16_t py, int16_t touches);
    void TournerNoeud(int16_t px, int16_t py, int16_t touches);
    // The dragged object as the panel and the point make it, or false when a
    // value would leave 16 bits.
    bool MettreAJour(Piste& pist, int16_t px, int16_t py, const PanneauPointeur& panneau);
    bool MettreAJour(Composant& compo, int16_t px, int16_t py, const PanneauPointeur& panneau);
    // The end that follows the pointer: the first (X, Y) or the second.
    bool PremiereExtremiteSuit() const;
    // The ghost of the dragged object, erased (when it is on the picture) or
    // drawn.
    void Fantome(bool effacer);

    PlacementComposant& placement_;
    TracePiste& trace_;
};
