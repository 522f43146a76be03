/*
 * Draws onto a QImage by writing its pixels directly wherever it can: runs go through a kept
 * memory view, wide segments through ready-made shapes of runs, and texts through cached bit
 * masks. Whatever has no such path (a segment with no shape, a text with no mask, a picture) goes
 * to a QPainter opened on the image, but only after its rows are put back upright. The view
 * follows the turned orientation by starting at the last row with a negative stride. Orienter
 * drops the view, and Pixels rebuilds it on the next call.
 */
#include "ui/render/PeintreImageQt.h"

#include "core/render/PinceauInterieur.h"
#include "core/render/PinceauPlages.h"
#include "ui/render/FormesSegments.h"
#include "ui/render/PolicesQt.h"
#include "ui/render/TraceurQt.h"

#include <QPainter>

#include <cstring>
#include <vector>

PeintreImageQt::PeintreImageQt(QImage& image)
    : Image(image), Polices(std::make_unique<PolicesQt>()), Formes(std::make_unique<FormesSegments>())
{
    // Size and stride are read now so that Largeur and Hauteur are right before any drawing, and
    // the picture starts upright.
    TailleChangee();
}

void PeintreImageQt::TailleChangee()
{
    LargeurImage = Image.width();
    HauteurImage = Image.height();
    // bytesPerLine counts bytes, and an RGB32 pixel takes four of them, so this gives the stride
    // in pixels, kept apart from the width.
    PasImage = Image.bytesPerLine() / 4;
    Orienter(false);
}

void PeintreImageQt::Orienter(bool retournee)
{
    Retournee = retournee;
    // The kept view carries the orientation in its start and stride, so it must be rebuilt.
    Vue.reset();
}

PeintreImageQt::~PeintreImageQt() = default;

MemoirePixels PeintreImageQt::Pixels()
{
    if (Vue)
        return *Vue;
    // bits() parts the image from any copy once; the rows then stay put.
    auto* premiere = reinterpret_cast<uint32_t*>(Image.bits());
    // With zero rows there is no last row to start from, so the upright view serves. Example: a
    // height of 100 and a stride of 640 start the turned view at pixel 640*99, with each next row
    // 640 pixels earlier.
    if (!Retournee || HauteurImage == 0)
        Vue = MemoirePixels{premiere, PasImage, LargeurImage, HauteurImage};
    else
        Vue = MemoirePixels{premiere + PasImage * (HauteurImage - 1), -PasImage, LargeurImage, HauteurImage};
    return *Vue;
}

void PeintreImageQt::Redresser()
{
    // Read before Orienter clears the flag.
    const bool retournee = Retournee;
    Orienter(false);
    if (!retournee)
        return;
    // Whole rows exchanged through one row of scratch: a pixel-by-pixel
    // exchange costs several times as much on a large picture.
    const size_t octets = static_cast<size_t>(LargeurImage) * 4;
    std::vector<uchar> ligne(octets);
    // Rows are swapped pairwise, moving inward. The middle row of an odd height stays put, and a
    // height under two does nothing.
    for (int32_t haut = 0, bas = HauteurImage - 1; haut < bas; ++haut, --bas) {
        std::memcpy(ligne.data(), Image.scanLine(haut), octets);
        std::memcpy(Image.scanLine(haut), Image.constScanLine(bas), octets);
        std::memcpy(Image.scanLine(bas), ligne.data(), octets);
    }
}

// The toolkit's painter knows nothing of the turned view: it draws on the
// rows where they belong.
QImage& PeintreImageQt::ImageRedressee()
{
    Redresser();
    return Image;
}

std::optional<MemoirePixels> PeintreImageQt::Memoire() { return Pixels(); }

void PeintreImageQt::PeindrePlage(int32_t y, int32_t x1, int32_t x2, uint32_t couleur, bool nonXor)
{
    Pixels().PeindrePlage(y, x1, x2, MemoirePixels::Mot(couleur), nonXor);
}

void PeintreImageQt::PeindreSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t couleur, int32_t largeur,
                                    bool pointille, bool nonXor)
{
    if (largeur <= 1) {
        PeindreSegmentFin(x1, y1, x2, y2, couleur, pointille, nonXor);
        return;
    }
    // The shape depends on the segment's offset and width only, and its runs are relative to (x1,
    // y1), so one shape serves every segment of that direction and width.
    const FormesSegments::Forme* forme = Formes->Plages(x2 - x1, y2 - y1, largeur);
    if (forme == nullptr) {
        HorsJournal();
        QPainter peintre(&ImageRedressee());
        TraceurQt::Segment(peintre, x1, y1, x2, y2, couleur, largeur, nonXor);
        return;
    }
    auto peindre = [&](const auto& pinceau) {
        for (const FormesSegments::Plage& plage : forme->Plages)
            pinceau.Plage(int64_t{y1} + plage.Y, int64_t{x1} + plage.X1, int64_t{x1} + plage.X2, couleur);
    };
    // The sums are taken in 64 bits so that coordinates near the int32 limits cannot overflow.
    // PinceauInterieur is used only when the whole box of the shape lies on the picture.
    if (int64_t{x1} + forme->Gauche >= 0 && int64_t{y1} + forme->Haut >= 0 &&
        int64_t{x1} + forme->Droite < LargeurImage && int64_t{y1} + forme->Bas < HauteurImage)
        peindre(PinceauInterieur(*this, nonXor));
    else
        peindre(PinceauPlages(*this, nonXor));
}

DimensionsTexte PeintreImageQt::MesurerTexte(const PoliceLogique& police, std::string_view texte)
{
    return Polices->Mesurer(police, texte);
}

void PeintreImageQt::PeindreTexte(int32_t x, int32_t y, const PoliceLogique& police, std::string_view texte,
                                  uint32_t couleur, std::optional<uint32_t> fond, bool nonXor)
{
    // A text is written from its mask's bits, not as runs.
    HorsJournal();
    // Null when the text's box is too large for a mask. Such a text goes to the painter on the
    // upright image.
    const MasqueTexte* masque = Polices->Masque(police, texte);
    if (masque == nullptr) {
        const PolicesQt::Police& qt = Polices->De(police);
        QPainter peintre(&ImageRedressee());
        TraceurQt::Texte(peintre, x, y, qt.Font, qt.Mesure, police.Echappement, texte, couleur, fond, nonXor);
        return;
    }
    // The mask writes through the possibly turned view, so no rows move.
    masque->Ecrire(Pixels(), x, y, couleur, fond, nonXor);
}

void PeintreImageQt::PeindreImage(const ImageDessin& image, int32_t x, int32_t y, int32_t largeur, int32_t hauteur)
{
    HorsJournal();
    QPainter peintre(&ImageRedressee());
    TraceurQt::Image(peintre, image, x, y, largeur, hauteur);
}
