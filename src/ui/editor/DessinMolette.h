#pragma once

#include <cstdint>

class SurfaceDessin;

// The picture of a thumb wheel, on the whole surface: grey ribs that crowd
// towards the top and bottom like those of a cylinder seen from the side,
// inside a dark outline with bevelled corners, on `fond` (the window's
// background, RGB).
void DessinerMolette(SurfaceDessin& image, uint32_t fond);
