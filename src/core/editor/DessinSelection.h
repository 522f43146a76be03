#pragma once

#include "core/editor/DessinEdition.h"

#include <cstdint>
#include <string_view>

struct TexteCuivre;

// How multiple selection draws on the board picture: the main window answers
// with the editor-view renderers on its picture (DessinerTexteCuivreEcran,
// DessinerGroupeFlottant, DessinerRectangleSelection, RedessinerCircuit), as
// for the objects of DessinEdition. Modes are SurfaceDessin::ModeCopie for a
// toggled object drawn in its new colours, ModeNonXor for the ghosts of the
// floating group and of the selection rectangle.
class DessinSelection : public DessinEdition {
public:
    using DessinEdition::Dessiner;
    // Not const: a linked copper text takes its circuit-information text as it
    // is drawn.
    virtual void Dessiner(TexteCuivre& txtcu, int16_t mode) = 0;
    // The move sets when `selecteur` is "2", the clipboard sets otherwise.
    virtual void DessinerGroupeFlottant(int16_t mode, std::string_view selecteur) = 0;
    // The ghost of the group after it moved by (dx, dy) mil, and changed in
    // nothing else, since its ghost was last drawn and then taken off.
    virtual void DessinerGroupeDecale(std::string_view selecteur, int32_t dx, int32_t dy) = 0;
    // Takes off the ghost of the group last drawn in not-xor.
    virtual void EffacerGroupeFlottant(std::string_view selecteur) = 0;
    // The dotted box between two board points, mil.
    virtual void DessinerRectangleSelection(int16_t mode, int16_t x1, int16_t y1, int16_t x2, int16_t y2) = 0;
    // The whole board afresh; no ghost is left on the picture.
    virtual void RedessinerCircuit() = 0;
};
