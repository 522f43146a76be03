/*
 * A mouse-mode button that draws one of two pictures, both rebuilt at the widget's size on every
 * resize. Enfonce repaints only when the state changes. A press emits MouseDown with the button's
 * mode.
 */
#include "ui/editor/BoutonModeSouris.h"

#include "ui/common/Twips.h"
#include "ui/editor/ImageModeSouris.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// The side of the square button, in twips.
constexpr double CoteTwips = 465;

} // namespace

BoutonModeSouris::BoutonModeSouris(int16_t mode, QWidget* parent) : QWidget(parent), mode_(mode)
{
    // The picture is drawn from the corner at the widget's size, so Qt does not erase the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(sizeHint());
}

QSize BoutonModeSouris::sizeHint() const { return {PixelsX(CoteTwips, *this), PixelsY(CoteTwips, *this)}; }

void BoutonModeSouris::Enfonce(bool enfonce)
{
    if (enfonce == enfonce_)
        return;
    enfonce_ = enfonce;
    update();
}

void BoutonModeSouris::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    ImMSS = ImageModeSouris(mode_, true, size());
    ImMSU = ImageModeSouris(mode_, false, size());
}

void BoutonModeSouris::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.drawImage(0, 0, enfonce_ ? ImMSS : ImMSU);
}

void BoutonModeSouris::mousePressEvent(QMouseEvent*) { emit MouseDown(mode_); }
