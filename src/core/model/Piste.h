#pragma once

#include "core/model/Noeud.h"
#include "core/model/ReglagesAffichage.h"

#include <cstdint>
#include <vector>

// A copper track, a polyline through its nodes. Nodes are held by value: the
// editor names a node by its position.
struct Piste {
    std::vector<Noeud> Liste_Noeud;
    int16_t Largeur = 50;  // width, mil
    int16_t Face = 1;      // copper face 1 or 2
    bool Selected = false;

    void AddNoeud(int16_t nx, int16_t ny);
    // The last node, or none for a track without nodes.
    Noeud* GetDernierNoeud();
    // Puts the last node where `n` stands; its selection stays. A track
    // without nodes is left as it is.
    void SetDernierNoeud(const Noeud& n);
    // Moves the last node, the rubber node of a track being drawn. A track
    // without nodes is left as it is.
    void ModDernierNoeud(int16_t nx, int16_t ny);
    // Removes every node.
    void Vider();

    bool IsVisible(const ReglagesAffichage& reglages) const;
};
