#pragma once

#include "core/model/ReglagesAffichage.h"
#include "core/model/TypeCompo.h"

#include <cstdint>
#include <memory>
#include <string>

// A component placed on the board.
//
// typec points at the shared type object of Liste_TypeCompo, never at a copy:
// re-reading a library updates that object in place and every component sees
// it. It is a shared_ptr so that a component created empty can own its own
// empty type, and so that a component never outlives its type whatever order
// the lists are released in. The copy constructor copies the pointer, so a
// copy made for undo or the clipboard keeps the very same type.
struct Composant {
    std::shared_ptr<TypeCompo> typec = std::make_shared<TypeCompo>();
    int16_t X = 0;   // placement point; first end point of a stretchable type
    int16_t Y = 0;
    int16_t X2 = 0;  // second end point of a stretchable type
    int16_t Y2 = 0;
    int16_t angle = 0;  // degrees
    // 1 through-hole on face 1; 2 through-hole on face 2; 3 surface-mount on
    // face 1, pads on CU2; 4 surface-mount on face 2, pads on CU1. Faces 2 and 4
    // are drawn mirrored.
    int16_t Face = 1;
    std::string Ref;
    std::string Valeur;
    bool Selected = false;
    int16_t CoefPast = 1000;  // pad size factor, per mille

    // Shown under the current layers and solids choice; what is not shown can
    // be neither picked nor taken by a multiple selection.
    bool IsVisible(const ReglagesAffichage& reglages) const;
};
