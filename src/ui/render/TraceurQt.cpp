#include "ui/render/TraceurQt.h"

#include "core/common/Arrondi.h"
#include "core/render/PixelCouleur.h"
#include "ui/render/ImageQt.h"

#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <cstdlib>

namespace {

// GDI's default cell height when a record asks for none.
constexpr int HauteurCelluleParDefaut = 16;
// The em size at which a face's cell-to-em ratio is measured.
constexpr int TailleDeReference = 1000;

QString TexteQt(std::string_view texte) { return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())); }

QFont PoliceSansTaille(const PoliceLogique& police)
{
    QFont font(QString::fromStdString(police.Face()));
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setWeight(QFont::Weight(std::clamp(police.Graisse == 0 ? 400 : police.Graisse, 1, 1000)));
    font.setItalic(police.Italique);
    font.setUnderline(police.Souligne);
    font.setStrikeOut(police.Barre);
    font.setKerning(false);
    return font;
}

} // namespace

QColor TraceurQt::Couleur(uint32_t couleur) { return QColor(RougeDe(couleur), VertDe(couleur), BleuDe(couleur)); }

void TraceurQt::Preparer(QPainter& peintre, bool nonXor)
{
    peintre.setRenderHint(QPainter::Antialiasing, false);
    peintre.setRenderHint(QPainter::TextAntialiasing, false);
    peintre.setRenderHint(QPainter::SmoothPixmapTransform, false);
    peintre.setCompositionMode(nonXor ? QPainter::RasterOp_NotSourceXorDestination
                                      : QPainter::CompositionMode_SourceOver);
}

QFont TraceurQt::Police(const PoliceLogique& police)
{
    QFont font = PoliceSansTaille(police);
    int em = std::abs(police.Hauteur);
    if (police.Hauteur >= 0) {
        const int cellule = police.Hauteur == 0 ? HauteurCelluleParDefaut : police.Hauteur;
        font.setPixelSize(TailleDeReference);
        const QFontMetricsF mesure(font);
        const double celluleReference = mesure.ascent() + mesure.descent();
        em = static_cast<int>(ArrondiPair(cellule * TailleDeReference / std::max(celluleReference, 1.0)));
    }
    font.setPixelSize(std::max(em, 1));
    return font;
}

DimensionsTexte TraceurQt::Mesurer(const QFontMetricsF& mesure, std::string_view texte)
{
    const QRectF cellule = Cellule(mesure, TexteQt(texte));
    return {static_cast<int32_t>(cellule.width()), static_cast<int32_t>(cellule.height())};
}

QRectF TraceurQt::Cellule(const QFontMetricsF& mesure, const QString& texte)
{
    return QRectF(0, 0, static_cast<double>(ArrondiPair(mesure.horizontalAdvance(texte))),
                  static_cast<double>(ArrondiPair(mesure.ascent() + mesure.descent())));
}

double TraceurQt::LigneDeBase(const QFontMetricsF& mesure) { return static_cast<double>(ArrondiPair(mesure.ascent())); }

void TraceurQt::Segment(QPainter& peintre, int x1, int y1, int x2, int y2, uint32_t couleur, int largeur, bool nonXor)
{
    Preparer(peintre, nonXor);
    QPen plume(Couleur(couleur));
    plume.setWidth(largeur);
    plume.setCapStyle(Qt::RoundCap);
    plume.setJoinStyle(Qt::RoundJoin);
    peintre.setPen(plume);
    peintre.setBrush(Qt::NoBrush);
    // A filled stroke samples pixel centres, which lie half a pixel from the
    // integer coordinates: moving the segment there centres the stroke on its
    // end pixels, as circles are centred on theirs.
    peintre.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
}

void TraceurQt::Image(QPainter& peintre, const ImageDessin& image, int x, int y, int largeur, int hauteur)
{
    Preparer(peintre, false);
    const QRect cible(x, y, largeur, hauteur);
    const auto* imageQt = dynamic_cast<const ImageQt*>(&image);
    if (imageQt == nullptr) {
        peintre.drawImage(cible, ImageQt::VersQImage(image.LireLignesPixels(), image.ScaleWidth(), image.ScaleHeight()));
        return;
    }
    // A picture in memory is drawn straight from its buffer (bands go to the
    // page this way, without a copy), unless it is the one painted on, which
    // the painter would overwrite while reading it.
    const QImage& source = imageQt->Image();
    if (peintre.device() == static_cast<const QPaintDevice*>(&source))
        peintre.drawImage(cible, source.copy());
    else
        peintre.drawImage(cible, source);
}

void TraceurQt::Texte(QPainter& peintre, int x, int y, const QFont& font, const QFontMetricsF& mesure,
                      int32_t echappement, std::string_view texte, uint32_t couleur, std::optional<uint32_t> fond,
                      bool nonXor)
{
    Preparer(peintre, nonXor);
    const QString qtexte = TexteQt(texte);
    peintre.save();
    peintre.translate(x, y);
    // Escapement turns counter-clockwise on the screen; with y downward that
    // is a negative angle for QPainter.
    peintre.rotate(-echappement / 10.0);
    if (fond)
        peintre.fillRect(Cellule(mesure, qtexte), Couleur(*fond));
    peintre.setFont(font);
    peintre.setPen(Couleur(couleur));
    peintre.drawText(QPointF(0, LigneDeBase(mesure)), qtexte);
    peintre.restore();
}
