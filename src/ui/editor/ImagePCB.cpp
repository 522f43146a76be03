/*
 * A widget that shows its ImageQt buffer. The buffer's refresh callback asks for a repaint, and
 * paintEvent copies only the exposed rectangle. A resize resizes the buffer, capped at
 * ImageDessin::TailleMaximale, then emits TailleChangee. Mouse events go out as signals carrying
 * the event position.
 */
#include "ui/editor/ImagePCB.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

ImagePCB::ImagePCB(QWidget* parent) : QWidget(parent), Image(0, 0)
{
    setObjectName("ImagePCB");
    setMouseTracking(true);
    // The buffer covers the whole widget: no background to paint first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Image.DrawMode(SurfaceDessin::ModeNonXor);
    // The buffer's Refresh only schedules a repaint, and the copy to the screen happens in
    // paintEvent.
    Image.SurRafraichir = [this] { update(); };
}

void ImagePCB::paintEvent(QPaintEvent* evenement)
{
    QPainter peintre(this);
    peintre.drawImage(evenement->rect(), Image.Image(), evenement->rect());
}

void ImagePCB::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    // Each side is capped separately: a widget 5000 pixels wide gets a buffer TailleMaximale wide
    // if that is smaller.
    Image.Redimensionner(std::min(width(), int{ImageDessin::TailleMaximale}),
                         std::min(height(), int{ImageDessin::TailleMaximale}));
    // Emitted after the buffer has its new size, so handlers that redraw see it.
    emit TailleChangee();
    update();
}

void ImagePCB::mousePressEvent(QMouseEvent* evenement)
{
    emit MouseDown(evenement->button(), evenement->modifiers(), evenement->position());
}

void ImagePCB::mouseMoveEvent(QMouseEvent* evenement)
{
    // A move reports every button held, while press and release report the one button that
    // changed.
    emit MouseMove(evenement->buttons(), evenement->modifiers(), evenement->position());
}

void ImagePCB::mouseReleaseEvent(QMouseEvent* evenement)
{
    emit MouseUp(evenement->button(), evenement->modifiers(), evenement->position());
}
