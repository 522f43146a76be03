/*
 * Converts between twips and a widget's pixels at 1440 twips to the inch and the widget's logical
 * dpi, rounding the pixel results with ArrondiPair.
 */
#include "ui/common/Twips.h"

#include "core/common/Arrondi.h"

#include <QWidget>

namespace {

constexpr double TwipsParPouce = 1440;

} // namespace

int PixelsX(double twips, const QWidget& widget)
{
    // For example, at 120 dpi, 300 twips give 300 * 120 / 1440 = 25 pixels.
    return static_cast<int>(ArrondiPair(twips * widget.logicalDpiX() / TwipsParPouce));
}

int PixelsY(double twips, const QWidget& widget)
{
    return static_cast<int>(ArrondiPair(twips * widget.logicalDpiY() / TwipsParPouce));
}

// Twips are returned as an unrounded double.
double TwipsX(int pixels, const QWidget& widget) { return pixels * TwipsParPouce / widget.logicalDpiX(); }
double TwipsY(int pixels, const QWidget& widget) { return pixels * TwipsParPouce / widget.logicalDpiY(); }

QRect RectanglePixels(const RectangleTwips& r, const QWidget& widget)
{
    // Each of the four values is converted on its own, so the width is not derived from the
    // rounded edges.
    return {PixelsX(r.Left, widget), PixelsY(r.Top, widget), PixelsX(r.Width, widget), PixelsY(r.Height, widget)};
}

RectangleTwips RectangleEnTwips(const QRect& r, const QWidget& widget)
{
    return {TwipsX(r.x(), widget), TwipsY(r.y(), widget), TwipsX(r.width(), widget), TwipsY(r.height(), widget)};
}
