#pragma once

#include "core/render/CederBoucle.h"
#include "core/render/ImageDessin.h"

// Turns a picture's persistent image upside down (row i exchanged with row
// h - 1 - i, the middle row of an odd height staying), then yields once to the
// event loop and shows the picture.
void RetournerImageVerticale(ImageDessin& Ctrl, const CederBoucle& ceder);
