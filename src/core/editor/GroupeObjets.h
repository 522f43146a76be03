#pragma once

#include "core/model/Composant.h"
#include "core/model/Liste.h"
#include "core/model/Piste.h"
#include "core/model/TexteCuivre.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

struct EtatCircuit;

// A group of objects that the mouse carries: the move sets or the clipboard
// sets, with the selector under which DessinerGroupeFlottant draws them.
struct GroupeObjets {
    Liste<Composant>& Composants;
    Liste<Piste>& Pistes;
    Liste<TexteCuivre>& Textes;
    std::string_view Selecteur;

    std::size_t Nombre() const { return Composants.size() + Pistes.size() + Textes.size(); }
    bool Vide() const { return Nombre() == 0; }
};

GroupeObjets GroupeDeplace(EtatCircuit& circuit);       // Liste_CompoDeplace..., selector "2"
GroupeObjets GroupePressePapiers(EtatCircuit& circuit); // Liste_CompoPP..., selector "PP"
GroupeObjets GroupeCircuit(EtatCircuit& circuit);       // the board lists, no selector
// The group that floats in the action: the move sets in "DEPLACER", the
// clipboard sets otherwise.
GroupeObjets GroupeFlottant(EtatCircuit& circuit, std::string_view action);

// The points of a group are the placement point and, for a stretchable type,
// the second end of each component, the centre of each copper text and every
// node of every track. A move or turn that would carry one of them, or an
// angle, beyond the 16-bit range is not made at all.

// Whether the group can move by (dx, dy); and the move itself.
bool DecalagePossible(const GroupeObjets& groupe, int32_t dx, int32_t dy);
void DecalerGroupe(GroupeObjets& groupe, int32_t dx, int32_t dy);

// Whether the group can turn by `pas` degrees about (cx, cy); and the turn
// itself: every point turns (cos and sin in single precision, each result
// rounded half to even), and every component and copper text adds `pas` to
// its angle without folding it into one turn. Widths do not change.
bool RotationPossible(const GroupeObjets& groupe, int16_t cx, int16_t cy, int16_t pas);
void TournerGroupe(GroupeObjets& groupe, int16_t cx, int16_t cy, int16_t pas);
// The points alone turned as above, every angle kept; false, with nothing
// changed, when an image does not fit.
bool TournerPointsGroupe(const GroupeObjets& groupe, int16_t cx, int16_t cy, int16_t pas);
