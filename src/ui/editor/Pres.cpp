/*
 * Paints the splash window: a dark green vertical gradient, a copper track of two segments between
 * two round pads, then two lines of white text centred one above the other. The flags make it a
 * frameless tool window of the splash kind.
 */
#include "ui/editor/Pres.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

Pres::Pres(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::Tool)
{
    setObjectName("Pres");
}

void Pres::paintEvent(QPaintEvent*)
{
    // The picture: a copper-coloured board with the program's name.
    QPainter peintre(this);
    QLinearGradient fond(0, 0, 0, height());
    fond.setColorAt(0, QColor(0, 90, 40));
    fond.setColorAt(1, QColor(0, 40, 20));
    peintre.fillRect(rect(), fond);
    peintre.setPen(QPen(QColor(200, 140, 60), 6));
    // Both pads sit 40 pixels in from the edges; the far pad is 80 pixels lower than the top
    // margin, so the second segment climbs to (width − 40, 120).
    const int marge = 40;
    peintre.drawLine(marge, height() - marge, width() / 2, height() - marge);
    peintre.drawLine(width() / 2, height() - marge, width() - marge, marge + 80);
    peintre.setBrush(QColor(200, 140, 60));
    peintre.drawEllipse(QPoint(marge, height() - marge), 12, 12);
    peintre.drawEllipse(QPoint(width() - marge, marge + 80), 12, 12);

    peintre.setPen(Qt::white);
    QFont titre("Arial", 48, QFont::Bold);
    peintre.setFont(titre);
    // The title's box loses the bottom third, so its centre rises: at 452 pixels high the box ends
    // at 302 and the text centres near 151.
    peintre.drawText(rect().adjusted(0, 0, 0, -height() / 3), Qt::AlignCenter, "Tobrik");
    peintre.setFont(QFont("Arial", 14));
    peintre.drawText(rect().adjusted(0, height() / 6, 0, 0), Qt::AlignCenter, "V3.2");
}
