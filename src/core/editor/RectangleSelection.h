#pragma once

#include <cstdint>

class DessinSelection;
struct EtatCircuit;
struct ReglagesAffichage;

// Inverts the selection of every shown object inside the rectangle
// (x1, y1)-(x2, y2), x1 <= x2 and y1 <= y2, and draws it with the copy pen:
// the components by their location and the copper texts by their centre,
// edges included, then the tracks whose every node lies strictly inside.
void BasculerDansRectangle(EtatCircuit& circuit, const ReglagesAffichage& reglages, int16_t x1, int16_t y1,
                           int16_t x2, int16_t y2, DessinSelection& dessin);
