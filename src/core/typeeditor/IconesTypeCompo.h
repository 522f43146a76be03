#pragma once

#include <cstdint>

class SurfaceDessin;

// The icons of a pad shape and of a solid primitive, codes 0 to 7, drawn to
// fit the picture on a pale yellow ground; any other code leaves the picture
// blank. Each sets every pen state it draws with, so icons of one family drawn
// after the other look the same.
void Dess_Pastille(int16_t PTyp, SurfaceDessin& ImageDest);
void Dess_Solide(int16_t PTyp, SurfaceDessin& ImageDest);
