#pragma once

#include "ui/render/ImageQt.h"

#include <QLine>
#include <QPointF>
#include <QWidget>

#include <cstdint>

// The main window's board picture: a widget that shows a persistent back
// buffer. The drawing code draws into the buffer (Tampon), committed objects
// and ghosts alike, and the buffer's Refresh schedules a repaint; nothing
// paints outside paintEvent. The buffer follows the widget's size, keeping
// what still fits; the main window then fits its view and redraws
// (TailleChangee). It opens white, with the not-xor pen, in pixels.
//
// The two guide lines, GuideH and GuideV, cross the whole picture at the
// mouse's snapped point. They are painted over the buffer with the not-xor
// pen, so that they show on any colour, and never drawn into it: the ghosts
// that the mouse handlers draw and erase there meet only each other.
class ImagePCB : public QWidget {
    Q_OBJECT
public:
    explicit ImagePCB(QWidget* parent = nullptr);

    ImageQt& Tampon() { return Image; }
    const ImageQt& Tampon() const { return Image; }

    // The vertical guide at x, the horizontal one at y, pixels.
    void PlacerGuides(int32_t x, int32_t y);
    void MontrerGuides(bool visibles);
    bool GuidesVisibles() const { return guidesVisibles_; }
    QLine GuideH() const { return QLine(0, guideY_, width(), guideY_); }
    QLine GuideV() const { return QLine(guideX_, 0, guideX_, height()); }

signals:
    void TailleChangee();
    // The mouse over the picture, position in pixels of the buffer.
    void MouseDown(Qt::MouseButton bouton, Qt::KeyboardModifiers touches, QPointF position);
    void MouseMove(Qt::MouseButtons boutons, Qt::KeyboardModifiers touches, QPointF position);
    void MouseUp(Qt::MouseButton bouton, Qt::KeyboardModifiers touches, QPointF position);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;

private:
    void RafraichirGuides();

    ImageQt Image;
    int32_t guideX_ = 0;
    int32_t guideY_ = 0;
    bool guidesVisibles_ = false;
};
