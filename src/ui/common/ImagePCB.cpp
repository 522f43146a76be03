/*
 * Paints the drawing buffer into the widget and lays the two guide lines over it at paint time.
 * The buffer is resized with the widget, and mouse events are passed on as signals. The buffer's
 * refresh callback asks for a repaint. Moving or toggling the guides repaints only the one-pixel
 * row and column they leave and enter.
 */
#include "ui/common/ImagePCB.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>

// The buffer starts empty until resizeEvent gives it the widget's size.
ImagePCB::ImagePCB(QWidget* parent) : QWidget(parent), Image(0, 0)
{
    setObjectName("ImagePCB");
    // Tracking makes MouseMove fire with no button held, so the guides can follow the mouse.
    setMouseTracking(true);
    // The buffer covers the whole widget: no background to paint first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Image.DrawMode(SurfaceDessin::ModeNonXor);
    // A buffer refresh only schedules a repaint; drawing reaches the screen in paintEvent.
    Image.SurRafraichir = [this] { update(); };
}

void ImagePCB::paintEvent(QPaintEvent* evenement)
{
    QPainter peintre(this);
    // Only the exposed rectangle is copied, at the same coordinates in the buffer and the widget.
    peintre.drawImage(evenement->rect(), Image.Image(), evenement->rect());
    if (!guidesVisibles_)
        return;
    // With the black pen, not-source-xor-destination inverts each pixel under the lines. They are
    // combined with the painted copy, so the buffer never holds them.
    peintre.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    // Width 0 gives a one-pixel cosmetic line.
    peintre.setPen(QPen(Qt::black, 0));
    peintre.drawLine(GuideH());
    peintre.drawLine(GuideV());
}

void ImagePCB::RafraichirGuides()
{
    // The guides touch only these two strips: the full row at guideY_ and the full column at
    // guideX_.
    update(QRect(0, guideY_, width(), 1));
    update(QRect(guideX_, 0, 1, height()));
}

void ImagePCB::PlacerGuides(int32_t x, int32_t y)
{
    // An unchanged place schedules no repaint.
    if (x == guideX_ && y == guideY_)
        return;
    // Both places are repainted: the old one from the buffer alone.
    RafraichirGuides();
    guideX_ = x;
    guideY_ = y;
    RafraichirGuides();
}

void ImagePCB::MontrerGuides(bool visibles)
{
    if (visibles == guidesVisibles_)
        return;
    guidesVisibles_ = visibles;
    // Repainting the strips draws or removes the lines; the buffer underneath is unchanged either
    // way.
    RafraichirGuides();
}

void ImagePCB::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    // Each side of the buffer is capped at ImageDessin::TailleMaximale; the widget itself may be
    // larger.
    Image.Redimensionner(std::min(width(), int{ImageDessin::TailleMaximale}),
                         std::min(height(), int{ImageDessin::TailleMaximale}));
    // update only schedules the repaint, so whatever listeners draw into the buffer on
    // TailleChangee is there when it paints.
    emit TailleChangee();
    update();
}

void ImagePCB::mousePressEvent(QMouseEvent* evenement)
{
    emit MouseDown(evenement->button(), evenement->modifiers(), evenement->position());
}

void ImagePCB::mouseMoveEvent(QMouseEvent* evenement)
{
    emit MouseMove(evenement->buttons(), evenement->modifiers(), evenement->position());
}

void ImagePCB::mouseReleaseEvent(QMouseEvent* evenement)
{
    emit MouseUp(evenement->button(), evenement->modifiers(), evenement->position());
}
