#pragma once

#include "ui/editor/BoutonModeSouris.h"

#include <QObject>

#include <array>
#include <cstdint>

// The four mouse-mode buttons of the main window, the control array
// ImModeSouris: element i, named "ImModeSouris(i)", stands for mode i
// (0 multiple selection, 1 pointer, 2 place a component, 3 draw a track),
// with the mode's tooltip. The main window places each element, handles
// MouseDown (ImModeSouris_MouseDown with the element's index) and, in
// ModeSourisADJ, calls Afficher with the current mode.
class BoutonsModeSouris : public QObject {
    Q_OBJECT
public:
    explicit BoutonsModeSouris(QWidget* parent);

    std::array<BoutonModeSouris*, 4> Elements;

    BoutonModeSouris* operator[](std::size_t i) const { return Elements.at(i); }
    std::size_t size() const { return Elements.size(); }

    // The current mode's button pressed, the others raised.
    void Afficher(int16_t modeSouris);

signals:
    void MouseDown(int16_t index);
};
