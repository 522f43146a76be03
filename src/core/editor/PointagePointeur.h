#pragma once

#include "core/model/Composant.h"
#include "core/model/Piste.h"
#include "core/model/TexteCuivre.h"

#include <cstddef>
#include <cstdint>
#include <memory>

struct EtatCircuit;
struct ReglagesAffichage;

// What a click of the pointer picks up: at most one object, and for a track
// the node taken (1-based, 0 for the whole track), for a stretchable
// component the end taken (1 or 2, 0 for the whole component).
struct PrisePointeur {
    std::shared_ptr<Piste> piste;
    std::size_t noeud = 0;
    std::shared_ptr<Composant> compo;
    int extremite = 0;
    std::shared_ptr<TexteCuivre> texte;

    bool Rien() const { return !piste && !compo && !texte; }
};

// The object the pointer picks at (px, py), among the shown ones. A left
// click first looks for a track as multiple selection does, then within the
// track taken for its last node within `tolerance` of the point on both axes;
// failing a track, for the last end of a stretchable component within the
// tolerance (the later component, and end 2 before end 1 of the same one).
// Any other button takes no track and an end only exactly at the point, the
// earliest component winning. Failing those, the nearest component or copper
// text, however far, as multiple selection picks it.
PrisePointeur PointerPrise(const EtatCircuit& circuit, const ReglagesAffichage& reglages, int16_t tolerance,
                           int16_t px, int16_t py, bool gauche);
