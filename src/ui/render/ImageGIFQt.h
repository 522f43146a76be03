#pragma once

#include "core/output/ImageGIF.h"

class QImage;

// The GIF writer's view of a picture, reading its scan lines in place: an
// 8-bit indexed image with its colour table (padded with black), any other
// as 32-bit pixels. `image` must be Format_Indexed8, Format_RGB32 or
// Format_ARGB32 and outlive the result.
ImageGIF ImageGIFDe(const QImage& image);
