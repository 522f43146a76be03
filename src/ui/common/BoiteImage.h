#pragma once

#include "ui/render/ImageQt.h"

#include <QPointF>
#include <QWidget>

#include <cstdint>

// A picture box of a window: a widget that shows a persistent back buffer in
// pixels, which follows the widget's size (keeping what still fits) and which
// the window's code draws into; the buffer's Refresh schedules a repaint.
// Mouse moves come with or without a button held; while one is held the box
// keeps the mouse, so positions beyond its edges come too.
class BoiteImage : public QWidget {
    Q_OBJECT
public:
    explicit BoiteImage(QWidget* parent = nullptr);

    // Places the box on its parent and sizes its buffer at once, so that the
    // window can draw into it before the box is first shown.
    void Placer(const QRect& place);

    ImageQt& Image() { return Tampon; }
    const ImageQt& Image() const { return Tampon; }

signals:
    // A button pressed: the buttons then held, position in pixels of the box.
    void MouseDown(int16_t boutons, QPointF position);
    // Buttons held as BoutonsSouris bits, position in pixels of the box.
    void MouseMove(int16_t boutons, QPointF position);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;

private:
    void AjusterTampon();

    ImageQt Tampon;
};
