#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>

// The picture of a mouse-mode button (mode 0 multiple selection, 1 pointer,
// 2 place a component, 3 draw a track), raised (ImMSU) or pressed (ImMSS):
// a bevelled button face with the mode's sign, a dotted selection box, an
// arrow, a component between its two pads, a bent track. Drawn without
// antialiasing, as every picture of the program.
QImage ImageModeSouris(int16_t mode, bool enfonce, QSize taille);
