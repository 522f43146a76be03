#pragma once

#include "core/render/ImpressionBandes.h"
#include "core/render/SurfaceEmprise.h"

#include <cstdint>
#include <vector>

// The objects of one list sorted into the bands of a plan, once per print:
// each band's bucket holds, in the order they were added, the objects whose
// box touches it, so that a band draws those alone and in the drawing's own
// order (overlapping colours and the not-xor pen depend on it). Boxes are in
// the whole drawing's pixels; a box outside the drawing reaches no band.
class SeauxBandes {
public:
    explicit SeauxBandes(const PlanBandes& plan);

    void Ajouter(int32_t objet, const EmprisePixels& emprise);
    const std::vector<int32_t>& Seau(int32_t colonne, int32_t rangee) const
    {
        return Seaux[static_cast<size_t>(colonne) * static_cast<size_t>(Rangees) + static_cast<size_t>(rangee)];
    }

private:
    TailleEcran Ecran;
    int32_t Rangees;
    int32_t Largeur, Hauteur;
    std::vector<std::vector<int32_t>> Seaux;
};
