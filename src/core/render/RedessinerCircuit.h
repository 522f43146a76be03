#pragma once

#include "core/render/FenetreEditeur.h"
#include "core/render/ImageDessin.h"

// The full redraw of the editor view into the board picture: work area and
// margins, board with its outline, dot grid, copper texts, tracks,
// components, then the picture area beyond the drawn work area. Wipes any
// ghost, so it sets ImageFraiche; leaves the not-xor pen selected, ready for
// the mouse's ghosts. A view that would need coordinates beyond 16 bits
// raises ErreurRendu.
void RedessinerCircuit(const FenetreEditeur& fenetre, ImageDessin& Ctrl);
