/*
 * Paints a mouse-mode button into a new RGB32 image. It fills the face colour, lighter when
 * pressed, and draws a two-pixel bevel. It then moves the painter so that a square of side c is
 * centred on the image, and calls one of four sign painters that work in coordinates 0 to c. A
 * mode outside 0 to 3 gets the bare button.
 */
#include "ui/editor/ImageModeSouris.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace {

const QColor Face{212, 208, 200};
const QColor FaceEnfoncee{236, 234, 230};
const QColor Lumiere{255, 255, 255};
const QColor Ombre{128, 128, 128};
const QColor OmbreSombre{64, 64, 64};
const QColor Cuivre{0, 0, 0};
const QColor Piste{0, 128, 255};
const QColor Corps{255, 0, 0};

// The outer line is light at the top and left and dark at the bottom and right when raised, and
// the other way round when pressed. The inner grey line goes bottom and right when raised, top and
// left when pressed.
void Biseau(QPainter& peintre, const QRect& r, bool enfonce)
{
    const QColor hautGauche = enfonce ? OmbreSombre : Lumiere;
    const QColor basDroite = enfonce ? Lumiere : OmbreSombre;
    peintre.setPen(hautGauche);
    peintre.drawLine(r.topLeft(), r.topRight());
    peintre.drawLine(r.topLeft(), r.bottomLeft());
    peintre.setPen(basDroite);
    peintre.drawLine(r.bottomLeft(), r.bottomRight());
    peintre.drawLine(r.topRight(), r.bottomRight());
    peintre.setPen(Ombre);
    const QRect dedans = r.adjusted(1, 1, -1, -1);
    if (enfonce) {
        peintre.drawLine(dedans.topLeft(), dedans.topRight());
        peintre.drawLine(dedans.topLeft(), dedans.bottomLeft());
    } else {
        peintre.drawLine(dedans.bottomLeft(), dedans.bottomRight());
        peintre.drawLine(dedans.topRight(), dedans.bottomRight());
    }
}

// A round pad with its hole, centred on p.
void Pastille(QPainter& peintre, QPointF p, double rayon)
{
    // With no pen, the pad's diameter is exactly 2·rayon. The hole, a third of the radius, is
    // painted over it in white.
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(Cuivre);
    peintre.drawEllipse(p, rayon, rayon);
    peintre.setBrush(Lumiere);
    peintre.drawEllipse(p, rayon / 3, rayon / 3);
}

// The signs, on a square of side c.
void SelectionMultiple(QPainter& peintre, double c)
{
    // A component and a track caught in a dotted box.
    peintre.setPen(QPen(Cuivre, 1, Qt::DotLine));
    peintre.setBrush(Qt::NoBrush);
    peintre.drawRect(QRectF(0, 0, c, c));
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(Corps);
    peintre.drawRect(QRectF(c * 0.25, c * 0.2, c * 0.5, c * 0.2));
    // The width never drops below one pixel: c = 16 gives 2, and c = 6 gives 0.75, raised to 1.
    peintre.setPen(QPen(Piste, std::max(1.0, c / 8), Qt::SolidLine, Qt::RoundCap));
    peintre.drawLine(QPointF(c * 0.2, c * 0.75), QPointF(c * 0.8, c * 0.6));
}

void Pointeur(QPainter& peintre, double c)
{
    // The usual arrow, its tip at the top left.
    const QPolygonF fleche({QPointF(0.15, 0), QPointF(0.15, 0.8), QPointF(0.35, 0.62), QPointF(0.5, 0.95),
                            QPointF(0.62, 0.9), QPointF(0.47, 0.57), QPointF(0.75, 0.57)});
    QPolygonF place;
    for (const QPointF& p : fleche)
        place << p * c;
    peintre.setPen(QPen(Cuivre, 1));
    peintre.setBrush(Lumiere);
    peintre.drawPolygon(place);
}

void PlacerComposant(QPainter& peintre, double c)
{
    // The lead is c/16 wide, at least 1, and runs between the two pad centres drawn last on top of
    // it.
    peintre.setPen(QPen(Cuivre, std::max(1.0, c / 16)));
    peintre.drawLine(QPointF(c * 0.12, c * 0.5), QPointF(c * 0.88, c * 0.5));
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(Corps);
    peintre.drawRect(QRectF(c * 0.3, c * 0.36, c * 0.4, c * 0.28));
    Pastille(peintre, QPointF(c * 0.12, c * 0.5), c * 0.12);
    Pastille(peintre, QPointF(c * 0.88, c * 0.5), c * 0.12);
}

void TracerPiste(QPainter& peintre, double c)
{
    // Round caps and joins keep the bend and the ends smooth, with the pads painted over both
    // ends.
    QPen trait(Piste, std::max(1.0, c / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    peintre.setPen(trait);
    peintre.setBrush(Qt::NoBrush);
    peintre.drawPolyline(QPolygonF({QPointF(c * 0.12, c * 0.88), QPointF(c * 0.12, c * 0.5),
                                    QPointF(c * 0.5, c * 0.12), QPointF(c * 0.88, c * 0.12)}));
    Pastille(peintre, QPointF(c * 0.12, c * 0.88), c * 0.12);
    Pastille(peintre, QPointF(c * 0.88, c * 0.12), c * 0.12);
}

} // namespace

QImage ImageModeSouris(int16_t mode, bool enfonce, QSize taille)
{
    // expandedTo keeps an empty or negative size from giving an image with nothing to paint on.
    QImage image(taille.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(enfonce ? FaceEnfoncee : Face);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing, false);
    Biseau(peintre, image.rect(), enfonce);

    // Example, 24 × 20 pixels: cote 20, marge 4, c 12. The sign moves by (24 - 12)/2 = 6 and (20 -
    // 12)/2 = 4, plus 1 on each axis when pressed.
    const int cote = std::min(image.width(), image.height());
    const double marge = cote / 5.0;
    const double c = cote - 2 * marge;
    // Pressed, the sign moves one pixel down and right, as on any button.
    const double decalage = enfonce ? 1 : 0;
    peintre.translate((image.width() - c) / 2 + decalage, (image.height() - c) / 2 + decalage);
    switch (mode) {
    case 0: SelectionMultiple(peintre, c); break;
    case 1: Pointeur(peintre, c); break;
    case 2: PlacerComposant(peintre, c); break;
    case 3: TracerPiste(peintre, c); break;
    default: break;
    }
    return image;
}
