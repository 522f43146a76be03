#pragma once

#include <QImage>

#include <cstdint>

// A new picture in Format_RGB32, its pixels not yet set. A large picture (an
// artwork at a high resolution runs to tens of megabytes) takes memory that
// the system may back with huge pages: writing it the first time, which
// otherwise costs more than drawing the whole artwork, then faults once per
// two megabytes instead of once per four kilobytes. A null picture when memory
// runs out.
QImage NouvelleImageRGB32(int32_t largeur, int32_t hauteur);
