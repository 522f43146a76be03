/*
 * Draws the sheet's text on a print job's painter. Widths and heights come from font metrics on
 * the painter's device, and each text is placed by its top edge. Bold and underline change the
 * stored font used by every later call. A failed page break only sets echec_, which stays set for
 * the caller to check after the sheet is done.
 */
#include "ui/output/SortieFeuilleQt.h"

#include "ui/common/TravailImpression.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

QString Texte(std::string_view texte) { return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())); }

} // namespace

SortieFeuilleQt::SortieFeuilleQt(TravailImpression& travail, const QFont& police) : travail_(travail), police_(police) {}

double SortieFeuilleQt::Largeur(std::string_view texte)
{
    // Measured on the printer device, so widths are in printer units, not screen pixels.
    return QFontMetricsF(police_, travail_.Peintre().device()).horizontalAdvance(Texte(texte));
}

double SortieFeuilleQt::Hauteur(std::string_view) { return QFontMetricsF(police_, travail_.Peintre().device()).height(); }

void SortieFeuilleQt::Ecrire(int x, int y, std::string_view texte)
{
    QPainter& peintre = travail_.Peintre();
    peintre.setFont(police_);
    peintre.setPen(Qt::black);
    // Qt draws at the baseline; the sheet places a text by its cell's top.
    const double ascent = QFontMetricsF(police_, peintre.device()).ascent();
    peintre.drawText(QPointF(x, y + ascent), Texte(texte));
}

void SortieFeuilleQt::NouvellePage()
{
    // A failed page does not stop the sheet; later pages are still attempted, and the flag is
    // never cleared.
    if (!travail_.NouvellePage())
        echec_ = true;
}
