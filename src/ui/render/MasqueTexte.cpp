#include "ui/render/MasqueTexte.h"

#include "ui/render/TraceurQt.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTransform>

namespace {

// A run of one kind, opened at its first pixel and closed after its last.
struct RunOuvert {
    std::vector<MasqueTexte::Plage>& Runs;
    int Debut = -1;

    void Pixel(bool pose, int x, int y, const QPoint& coin)
    {
        if (pose && Debut < 0)
            Debut = x;
        else if (!pose && Debut >= 0)
            Fermer(x - 1, y, coin);
    }
    void Fermer(int fin, int y, const QPoint& coin)
    {
        if (Debut >= 0)
            Runs.push_back({y + coin.y(), Debut + coin.x(), fin + coin.x()});
        Debut = -1;
    }
};

} // namespace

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
    const int largeur = image.width(), hauteur = image.height();
    for (int y = 0; y < hauteur; ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        RunOuvert fond{masque.RunsFond}, glyphe{masque.RunsGlyphes};
        for (int x = 0; x < largeur; ++x) {
            fond.Pixel((ligne[x] & 0xFF0000u) != 0, x, y, boite.topLeft());
            glyphe.Pixel((ligne[x] & 0x00FF00u) != 0, x, y, boite.topLeft());
        }
        fond.Fermer(largeur - 1, y, boite.topLeft());
        glyphe.Fermer(largeur - 1, y, boite.topLeft());
    }
    return masque;
}
