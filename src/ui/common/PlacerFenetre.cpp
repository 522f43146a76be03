#include "ui/common/PlacerFenetre.h"

#include "core/common/PlacementFenetre.h"
#include "ui/common/AttenteCadre.h"
#include "ui/common/ReglePlacement.h"
#include "ui/common/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace {

// Rectangles beyond this many twips (some 70 m at 96 dpi) are not a window.
constexpr double TwipsMaximum = 1.0e8;

bool Plausible(const RectangleTwips& r)
{
    for (double valeur : {r.Left, r.Top, r.Width, r.Height})
        if (!std::isfinite(valeur) || std::fabs(valeur) > TwipsMaximum)
            return false;
    return r.Width >= 1 && r.Height >= 1;
}

// Places the frame with the margins known now: none before the window
// system has framed the window.
void PlacerCadre(QWidget& fenetre, int16_t mode, double w, double h, const RectangleTwips& espaceTravail)
{
    FenetreAPlacer aPlacer;
    aPlacer.Rectangle = RectangleEnTwips(AttenteCadre::Cadre(fenetre), fenetre);
    aPlacer.Redimensionnable = fenetre.minimumSize() != fenetre.maximumSize();
    aPlacer.EtatNormal = !(fenetre.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    if (!aPlacer.EtatNormal)
        return;

    const RectangleTwips place = CalculerPlacement(aPlacer, mode, w, h, espaceTravail);
    if (!Plausible(place))
        return;
    // Moved even to where it is: a window that was never moved is placed by
    // the window manager at its first showing.
    const QRect pixels = RectanglePixels(place, fenetre);
    AttenteCadre::PlacerCoin(fenetre, pixels.topLeft());
    if (aPlacer.Redimensionnable)
        // Qt sizes the inside of a window; the frame adds its own margins.
        fenetre.resize(pixels.marginsRemoved(AttenteCadre::Marges(fenetre)).size().expandedTo(QSize(1, 1)));
}

} // namespace

MesuresEcran LireMesuresEcran(const QScreen* ecran)
{
    if (!ecran)
        ecran = QGuiApplication::primaryScreen();
    MesuresEcran mesures;
    if (!ecran)
        return mesures;
    mesures.TwipsParPixelX = 1440.0 / ecran->logicalDotsPerInchX();
    mesures.TwipsParPixelY = 1440.0 / ecran->logicalDotsPerInchY();
    const QRect tout = ecran->geometry();
    const QRect utile = ecran->availableGeometry();
    mesures.LargeurEcran = tout.width() * mesures.TwipsParPixelX;
    mesures.HauteurEcran = tout.height() * mesures.TwipsParPixelY;
    mesures.SurfaceUtile = {utile.x() * mesures.TwipsParPixelX, utile.y() * mesures.TwipsParPixelY,
                            utile.width() * mesures.TwipsParPixelX, utile.height() * mesures.TwipsParPixelY};
    return mesures;
}

void PlacerFenetre(QWidget& fenetre, int16_t mode, double w, double h, const RectangleTwips& espaceTravail)
{
    ReglePlacement::Appliquer(fenetre, [&fenetre, mode, w, h, espaceTravail] {
        PlacerCadre(fenetre, mode, w, h, espaceTravail);
    });
}
