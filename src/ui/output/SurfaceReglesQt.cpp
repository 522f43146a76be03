/*
 * Draws the ruler sheet on a printer painter. Ruler coordinates are in twips from the printable
 * area's corner, and Point turns them into device pixels. Text sizes are measured on the device
 * and converted back into twips, so the caller lays out in one unit. The constructor installs the
 * 8-point font, white opaque background and unsmoothed lines once for all later drawing.
 */
#include "ui/output/SurfaceReglesQt.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

QString EnQString(std::string_view texte) { return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())); }

} // namespace

SurfaceReglesQt::SurfaceReglesQt(QPainter& peintre, const MesurePapier& mesure)
    : peintre_(peintre), mesure_(mesure), police_("Arial")
{
    // The painter keeps this font, so Texte needs no setFont; the metrics use police_ on the same
    // device.
    police_.setPointSizeF(8);
    peintre_.setFont(police_);
    peintre_.setBackgroundMode(Qt::OpaqueMode);
    peintre_.setBackground(Qt::white);
    peintre_.setRenderHint(QPainter::Antialiasing, false);
}

QPointF SurfaceReglesQt::Point(double x, double y) const
{
    // Area corner (inches, at 1440 twips each) plus offset, both divided by twips per pixel. At
    // 600 dpi, TwipsParPixelX is 2.4: ZoneGauche 0.5 gives 300 pixels, and x = 1440 adds 600 more.
    return {mesure_.ZoneGauche * 1440 / mesure_.TwipsParPixelX + x / mesure_.TwipsParPixelX,
            mesure_.ZoneHaut * 1440 / mesure_.TwipsParPixelY + y / mesure_.TwipsParPixelY};
}

double SurfaceReglesQt::LargeurTexte(std::string_view texte)
{
    // Pixels back to twips, the caller's unit.
    return QFontMetricsF(police_, peintre_.device()).horizontalAdvance(EnQString(texte)) * mesure_.TwipsParPixelX;
}

double SurfaceReglesQt::HauteurTexte(std::string_view)
{
    return QFontMetricsF(police_, peintre_.device()).height() * mesure_.TwipsParPixelY;
}

void SurfaceReglesQt::Couleur(bool rouge)
{
    const QColor couleur = rouge ? QColor(255, 0, 0) : QColor(0, 0, 0);
    QPen plume = peintre_.pen();
    plume.setColor(couleur);
    peintre_.setPen(plume);
    // The brush follows the pen colour so filled shapes match the lines.
    peintre_.setBrush(couleur);
}

void SurfaceReglesQt::Epaisseur(int points)
{
    QPen plume = peintre_.pen();
    // Width in device pixels, not twips.
    plume.setWidth(points);
    peintre_.setPen(plume);
}

void SurfaceReglesQt::Trait(double x1, double y1, double x2, double y2)
{
    peintre_.drawLine(Point(x1, y1), Point(x2, y2));
}

void SurfaceReglesQt::Texte(double x, double y, std::string_view texte)
{
    const QPointF coin = Point(x, y);
    // Qt draws at the baseline, so the ascent is added to place the text by its top.
    const double ascent = QFontMetricsF(police_, peintre_.device()).ascent();
    peintre_.drawText(QPointF(coin.x(), coin.y() + ascent), EnQString(texte));
}
