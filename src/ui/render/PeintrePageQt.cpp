/*
 * Sends every drawing call to a QPainter the caller has already begun on a page or other paint
 * device, and never writes into pixels itself. The size is read from the painter's device on each
 * call. Fonts are made and measured once through this class's own PolicesQt. Runs, wide segments,
 * texts and pictures all go through TraceurQt.
 */
#include "ui/render/PeintrePageQt.h"

#include "ui/render/PolicesQt.h"
#include "ui/render/TraceurQt.h"

#include <QPaintDevice>

PeintrePageQt::PeintrePageQt(QPainter& peintre) : Peintre(peintre), Polices(std::make_unique<PolicesQt>()) {}

PeintrePageQt::~PeintrePageQt() = default;

int32_t PeintrePageQt::Largeur() const { return Peintre.device()->width(); }
int32_t PeintrePageQt::Hauteur() const { return Peintre.device()->height(); }

void PeintrePageQt::PeindrePlage(int32_t y, int32_t x1, int32_t x2, uint32_t couleur, bool nonXor)
{
    TraceurQt::Preparer(Peintre, nonXor);
    // x2 is included, so the rectangle is x2 - x1 + 1 pixels wide and one row high: a run from 3
    // to 5 fills three pixels.
    Peintre.fillRect(QRect(x1, y, x2 - x1 + 1, 1), TraceurQt::Couleur(couleur));
}

void PeintrePageQt::PeindreSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t couleur, int32_t largeur,
                                   bool pointille, bool nonXor)
{
    if (largeur <= 1) {
        PeindreSegmentFin(x1, y1, x2, y2, couleur, pointille, nonXor);
        return;
    }
    // Wide segments go straight to the painter, since no shapes are kept for a page.
    HorsJournal();
    TraceurQt::Segment(Peintre, x1, y1, x2, y2, couleur, largeur, nonXor);
}

DimensionsTexte PeintrePageQt::MesurerTexte(const PoliceLogique& police, std::string_view texte)
{
    return Polices->Mesurer(police, texte);
}

void PeintrePageQt::PeindreTexte(int32_t x, int32_t y, const PoliceLogique& police, std::string_view texte,
                                 uint32_t couleur, std::optional<uint32_t> fond, bool nonXor)
{
    HorsJournal();
    const PolicesQt::Police& qt = Polices->De(police);
    // Texts are always drawn by the painter with the kept font, and no masks are made for a page.
    TraceurQt::Texte(Peintre, x, y, qt.Font, qt.Mesure, police.Echappement, texte, couleur, fond, nonXor);
}

void PeintrePageQt::PeindreImage(const ImageDessin& image, int32_t x, int32_t y, int32_t largeur, int32_t hauteur)
{
    HorsJournal();
    TraceurQt::Image(Peintre, image, x, y, largeur, hauteur);
}
