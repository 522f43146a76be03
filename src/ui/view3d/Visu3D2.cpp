/*
 * Runs the 3D viewer's picture window: it creates the picture Image3D, paints its buffer with the
 * window's background colour and turns mouse drags on it into new settings of the control window.
 * A press starts the drag object glisse_ from the control window's current values. Each move with
 * a button held, and the release, feeds glisse_ the chosen drag option, whether the left button
 * alone is down, the position, the picture's size and the increment. The resulting values go back
 * to the control window through EcrireGlisse. When the control window does not exist, mouse events
 * do nothing.
 */
#include "ui/view3d/Visu3D2.h"

#include "core/common/Arrondi.h"
#include "core/model/EtatApplication.h"
#include "ui/common/Twips.h"
#include "ui/common/ImagePCB.h"
#include "ui/common/TraductionFeuilles.h"
#include "ui/view3d/Fenetres3D.h"
#include "ui/view3d/Visu3D.h"

#include <QCloseEvent>
#include <QPalette>

#include <algorithm>

namespace {

// Rounds half to even and then saturates at the 16-bit limits, so a far-off coordinate cannot
// wrap: 2.5 gives 2, 3.5 gives 4 and 40000.4 gives 32767.
int16_t Pixel(double coordonnee)
{
    return static_cast<int16_t>(std::clamp<int64_t>(ArrondiPair(coordonnee), INT16_MIN, INT16_MAX));
}

} // namespace

Visu3D2::Visu3D2(const Langue& langue, Fenetres3D& fenetres, QWidget* parent)
    : QWidget(parent, Qt::Window), fenetres_(fenetres)
{
    setObjectName("Visu3D2");
    setWindowTitle("Vue 3D");
    Image3D = new ImagePCB(this);
    Image3D->setObjectName("Image3D");
    Image3D->setMouseTracking(false);
    Image3D->Tampon().DrawMode(SurfaceDessin::ModeCopie);
    const QColor fond = palette().color(QPalette::Window);
    // Packs the colour with red in the low byte, green in the next byte and blue above them; a
    // background of 240, 240, 240 gives 240 + 61440 + 15728640 = 15790320.
    Image3D->Tampon().BackColor(static_cast<uint32_t>(fond.red() + 256 * fond.green() + 65536 * fond.blue()));
    connect(Image3D, &ImagePCB::MouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPointF position) { Image3D_MouseDown(position); });
    connect(Image3D, &ImagePCB::MouseMove, this,
            [this](Qt::MouseButtons boutons, Qt::KeyboardModifiers, QPointF position) {
                // Moves with no button held are dropped, so only a drag changes the settings.
                if (boutons != Qt::NoButton)
                    Image3D_MouseMove(boutons, position);
            });
    connect(Image3D, &ImagePCB::MouseUp, this,
            [this](Qt::MouseButton bouton, Qt::KeyboardModifiers, QPointF position) {
                // The release passes the single button let go, so the end of a left-button drag
                // still counts as a left-button step at its final position.
                Image3D_MouseMove(bouton, position);
            });
    resize(PixelsX(5910, *this), PixelsY(5775, *this));
    AppliquerLangueFeuille(langue, *this);
}

void Visu3D2::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    // The frame's outer size less the margins of the window; never below one
    // pixel, so that a drag always has a picture to measure.
    const QSize cadre = frameGeometry().size();
    Image3D->setGeometry(0, 0, std::max(1, cadre.width() - PixelsX(100, *this)),
                         std::max(1, cadre.height() - PixelsY(513, *this)));
}

void Visu3D2::Image3D_MouseDown(QPointF position)
{
    // Without a control window the press starts nothing, and glisse_ keeps whatever start it last
    // had.
    if (Visu3D* visu = fenetres_.Visu())
        glisse_.Debuter(Pixel(position.x()), Pixel(position.y()), visu->ValeursActuelles());
}

void Visu3D2::Image3D_MouseMove(Qt::MouseButtons boutons, QPointF position)
{
    Visu3D* visu = fenetres_.Visu();
    if (!visu)
        return;
    // Only the left button alone counts as left: left held together with another button compares
    // unequal to Qt::LeftButton.
    const auto changements =
        glisse_.Deplacer(static_cast<ModeSouris3D>(visu->OptionChoisie()), boutons == Qt::LeftButton,
                         Pixel(position.x()), Pixel(position.y()), Image3D->width(), Image3D->height(),
                         fenetres_.Etat().Increment3D);
    visu->EcrireGlisse(glisse_.Valeurs(), changements);
}

void Visu3D2::closeEvent(QCloseEvent* evenement)
{
    evenement->accept();
    // Deleted once control returns to the event loop, because deleting the object inside its own
    // event handler would destroy it while it is still running.
    deleteLater();
}
