#pragma once

#include "core/model/Composant.h"
#include "core/model/Piste.h"
#include "core/model/TexteCuivre.h"

#include <cstdint>
#include <memory>

struct EtatCircuit;
struct ReglagesAffichage;

// What a click of multiple selection, one by one, picks: at most one object.
struct ObjetPointe {
    std::shared_ptr<Piste> piste;
    std::shared_ptr<Composant> compo;
    std::shared_ptr<TexteCuivre> texte;

    bool Rien() const { return !piste && !compo && !texte; }
};

// The object picked at (px, py), among the shown ones. With `pistes` (a left
// click) a track comes first: the last segment, in board order, whose line
// passes within `tolerance` of the point (the point lying within the
// segment's extent widened by the tolerance). Failing one, the nearest
// component or copper text, however far: on equal distances the earlier
// component, and a component over a copper text. Distances are squared, in
// single precision.
ObjetPointe PointerObjet(const EtatCircuit& circuit, const ReglagesAffichage& reglages, int16_t tolerance,
                         int16_t px, int16_t py, bool pistes);
