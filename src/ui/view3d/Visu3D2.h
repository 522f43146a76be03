#pragma once

#include "core/view3d/ReglagesVisu3D.h"

#include <QPointF>
#include <QWidget>

class Fenetres3D;
class ImagePCB;
class Langue;

// The 3D viewer's picture window "Vue 3D": the picture Image3D, whose back
// buffer keeps the last drawing (resizing does not redraw it), and the mouse
// drags that change the control window's settings. Its close box unloads it;
// the next drawing creates it again.
class Visu3D2 : public QWidget {
    Q_OBJECT
public:
    Visu3D2(const Langue& langue, Fenetres3D& fenetres, QWidget* parent = nullptr);

    ImagePCB* Image3D;

    void Image3D_MouseDown(QPointF position);
    // With the buttons held during a move, or the one released.
    void Image3D_MouseMove(Qt::MouseButtons boutons, QPointF position);

protected:
    void resizeEvent(QResizeEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    Fenetres3D& fenetres_;
    Glisse3D glisse_;
};
