#pragma once

#include "ui/render/ImageQt.h"

#include <QPointF>
#include <QWidget>

// The main window's board picture: a widget that shows a persistent back
// buffer. The drawing code draws into the buffer (Tampon), committed objects
// and ghosts alike, and the buffer's Refresh schedules a repaint; nothing
// paints outside paintEvent. The buffer follows the widget's size, keeping
// what still fits; the main window then fits its view and redraws
// (TailleChangee). It opens white, with the not-xor pen, in pixels.
class ImagePCB : public QWidget {
    Q_OBJECT
public:
    explicit ImagePCB(QWidget* parent = nullptr);

    ImageQt& Tampon() { return Image; }
    const ImageQt& Tampon() const { return Image; }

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
    ImageQt Image;
};
