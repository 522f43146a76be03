#pragma once

#include "core/model/Composant.h"
#include "core/model/Pastille.h"

#include <vector>

// The pads a component draws and its leads start from. A stretchable type's
// pads stand at the two ends of its component's line: the first at the (X, Y)
// end, every other one at the (X2, Y2) end, all on the type's x axis. Several
// components share one stretchable type with different lengths, so these
// positions belong to the drawing of one component: they are computed on a
// copy of the pads, and the shared type keeps the positions its library gave.
// Any other type's pads are its own, uncopied.
class PastillesComposant {
public:
    explicit PastillesComposant(const Composant& c);
    PastillesComposant(const PastillesComposant&) = delete;
    PastillesComposant& operator=(const PastillesComposant&) = delete;

    const std::vector<Pastille>& Liste() const { return *Liste_; }

private:
    std::vector<Pastille> Etirees;
    const std::vector<Pastille>* Liste_;
};
