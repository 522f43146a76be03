#include "ui/render/MasqueTexte.h"

#include "ui/render/TraceurQt.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTransform>

std::optional<MasqueTexte> MasqueTexte::Dessiner(const QFont& font, const QFontMetricsF& mesure,
                                                 const DimensionsTexte& dimensions, int32_t echappement,
                                                 std::string_view texte)
{
    const QString qtexte = QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
    const QRectF cellule(0, 0, dimensions.Largeur, dimensions.Hauteur);
    const double ligneDeBase = TraceurQt::LigneDeBase(mesure);
    QTransform tour;
    tour.rotate(-echappement / 10.0);
    // Hinted glyphs may reach a pixel or two beyond their outlines' box.
    const int marge = 2 + static_cast<int>(cellule.height()) / 4;
    const QRect boite = tour.mapRect(cellule.united(mesure.boundingRect(qtexte).translated(0, ligneDeBase)))
                            .toAlignedRect()
                            .adjusted(-marge, -marge, marge, marge);
    if (int64_t{boite.width()} * boite.height() > PixelsMaximaux)
        return std::nullopt;

    // The cell in red, the glyphs or-ed in green over it.
    QImage image(boite.size(), QImage::Format_RGB32);
    image.fill(0u);
    {
        QPainter peintre(&image);
        TraceurQt::Preparer(peintre, false);
        peintre.translate(-boite.left(), -boite.top());
        peintre.rotate(-echappement / 10.0);
        peintre.fillRect(cellule, QColor(255, 0, 0));
        peintre.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        peintre.setFont(font);
        peintre.setPen(QColor(0, 255, 0));
        peintre.drawText(QPointF(0, ligneDeBase), qtexte);
    }

    MasqueTexte masque;
    const QPoint origine = -boite.topLeft();
    AjouterPlages(image, [](QRgb pixel) { return (pixel & 0xFF0000u) != 0; }, origine, masque.RunsFond);
    AjouterPlages(image, [](QRgb pixel) { return (pixel & 0x00FF00u) != 0; }, origine, masque.RunsGlyphes);
    return masque;
}
