#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The runs a drawing wrote, in order and cut to the surface as they were
// written, so that a not-xor drawing can be taken off again by writing its
// runs once more, without working out its shapes a second time: the ghost of
// a group the mouse carries is erased and drawn again on every move.
struct JournalPlages {
    struct Plage {
        int32_t Y, X1, X2;
        uint32_t Couleur; // R + 256 G + 65536 B
    };
    std::vector<Plage> Plages;
    // False once the drawing wrote pixels that are not in the runs: a copy
    // run, which writing again cannot undo, or a shape the device drew
    // another way.
    bool Complet = true;
    // What was drawn, as its caller names it, and on what size of surface.
    std::string Objet;
    int32_t Largeur = 0, Hauteur = 0;

    // Called only from the run writers' out-of-line path for noted runs, so
    // that it weighs nothing on the runs of an ordinary drawing.
    void Noter(int32_t y, int32_t x1, int32_t x2, uint32_t couleur, bool nonXor)
    {
        Plages.push_back({y, x1, x2, couleur & 0xFFFFFFu});
        if (!nonXor)
            Complet = false;
    }

    void Vider()
    {
        Plages.clear();
        Complet = true;
        Objet.clear();
        Largeur = Hauteur = 0;
    }
};
