#pragma once

#include "core/model/Liste.h"
#include "core/model/TexteCuivre.h"
#include "core/render/FenetreEditeur.h"
#include "core/render/ImageDessin.h"
#include "core/render/ValeursVue.h"

// Copper texts on the editor view. A text is seen from above the board: a
// face-1 text is drawn mirrored unless it is Split, a face-2 text only when it
// is, and a face-3 text twice, mirrored and plain, Split choosing the copper
// colour of each. Mirrored texts are drawn upside down in the picture turned
// upside down; turning it back leaves them mirrored left to right.
//
// With the always-unmirrored setting, or with the not-xor pen (a ghost is its
// outline box), every text is drawn once, plain, a face-3 text in the colour
// of both faces.
//
// `imageRetournee`: the picture is upside down already (the full redraw
// draws its background so, one turn serving both); it is turned back here.
// Otherwise it is turned, and back, only when a mirrored text is to be drawn.
void DessinerTextesCuivreEcran(const FenetreEditeur& fenetre, const ValeursVue& valeurs, ImageDessin& Ctrl,
                               const Liste<TexteCuivre>& textes, bool imageRetournee);
