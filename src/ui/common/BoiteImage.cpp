/*
 * Keeps a back buffer matched to the widget's size and repaints from it. Presses and moves are
 * forwarded as signals carrying the buttons held.
 */
#include "ui/common/BoiteImage.h"

#include "ui/common/BoutonsSourisQt.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

BoiteImage::BoiteImage(QWidget* parent) : QWidget(parent), Tampon(0, 0)
{
    setMouseTracking(true);
    // The buffer covers the whole box: no background to paint first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A refresh only schedules a repaint, so several drawings before the next paint give a single
    // paint.
    Tampon.SurRafraichir = [this] { update(); };
}

void BoiteImage::Placer(const QRect& place)
{
    setGeometry(place);
    AjusterTampon();
}

void BoiteImage::AjusterTampon()
{
    // Clamping keeps a negative or oversized widget size from reaching the buffer; a widget beyond
    // TailleMaximale outgrows its buffer.
    Tampon.Redimensionner(std::clamp(width(), 0, int{ImageDessin::TailleMaximale}),
                          std::clamp(height(), 0, int{ImageDessin::TailleMaximale}));
}

void BoiteImage::paintEvent(QPaintEvent* evenement)
{
    QPainter peintre(this);
    // Only the damaged rectangle is copied from the buffer, at the same place.
    peintre.drawImage(evenement->rect(), Tampon.Image(), evenement->rect());
}

void BoiteImage::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    AjusterTampon();
    update();
}

void BoiteImage::mouseMoveEvent(QMouseEvent* evenement)
{
    emit MouseMove(BoutonsSourisQt(evenement->buttons()), evenement->position());
}

void BoiteImage::mousePressEvent(QMouseEvent* evenement)
{
    emit MouseDown(BoutonsSourisQt(evenement->buttons()), evenement->position());
}
