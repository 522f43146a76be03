#pragma once

#include "core/render/JournalPlages.h"

#include <cstdint>

// A floating group's ghost noted once on a scratch picture wider and higher
// than the view by a margin on every side, then written again wherever the
// mouse carries the group by whole pixels within that margin. A move then
// writes the ghost's runs without working out its shapes again, which is
// most of what a ghost costs. The runs lie `Marge` pixels right of and below
// the picture's own pixels.
struct ModeleFantome {
    // Objet, Largeur and Hauteur are the group's selector and the size of the
    // picture it was noted for.
    JournalPlages Plages;
    bool Pret = false;
    float Echelle = 0;
    int32_t Marge = 0;
    // The group's way in mil since it was noted, which says where its runs
    // are written.
    int64_t TrajetX = 0, TrajetY = 0;
    // Whether the ghost is on the picture.
    bool Montre = false;

    void Oublier()
    {
        Plages.Vider();
        Pret = Montre = false;
        TrajetX = TrajetY = 0;
    }
};
