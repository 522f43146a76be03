#include "ui/render/MasqueTexte.h"

#include "ui/render/TraceurQt.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTransform>

#include <algorithm>

std::optional<MasqueTexte> MasqueTexte::Dessiner(const QFont& font, const QFontMetricsF& mesure, int32_t echappement,
                                                 std::string_view texte)
{
    const QString qtexte = QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
    const QRectF cellule = TraceurQt::Cellule(mesure, qtexte);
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
    for (int y = 0; y < image.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto genre = [&](int x) {
            return static_cast<uint8_t>((qRed(ligne[x]) != 0 ? Fond : 0) | (qGreen(ligne[x]) != 0 ? Glyphe : 0));
        };
        for (int x = 0; x < image.width();) {
            const uint8_t g = genre(x);
            int fin = x;
            while (fin + 1 < image.width() && genre(fin + 1) == g)
                ++fin;
            if (g != 0)
                masque.Runs.push_back({y + boite.top(), x + boite.left(), fin + boite.left(), g});
            x = fin + 1;
        }
    }
    return masque;
}
