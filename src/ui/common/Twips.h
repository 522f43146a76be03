#pragma once

#include "core/common/RectangleTwips.h"

#include <QRect>

class QWidget;

// Window descriptions give places and sizes in twips: 15 twips make one pixel
// at 96 dpi, scaled by the logical dpi of the widget's screen.
int PixelsX(double twips, const QWidget& widget);
int PixelsY(double twips, const QWidget& widget);
double TwipsX(int pixels, const QWidget& widget);
double TwipsY(int pixels, const QWidget& widget);

QRect RectanglePixels(const RectangleTwips& rectangle, const QWidget& widget);
RectangleTwips RectangleEnTwips(const QRect& rectangle, const QWidget& widget);
