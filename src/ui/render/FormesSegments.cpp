/*
 * Caches the pixel runs of wide segments by shape: Plages strokes each new shape once on a scratch
 * picture, reads back its runs and box relative to the start pixel, and keeps them under Cle's
 * packed key until the table fills.
 */
#include "ui/render/FormesSegments.h"

#include "ui/render/PlagesImage.h"
#include "ui/render/TraceurQt.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

uint64_t FormesSegments::Cle(int32_t dx, int32_t dy, int32_t largeur)
{
    // Each field keeps its low 21 bits, so a negative step wraps (dx = -1 becomes 0x1FFFFF), and
    // keys stay distinct only while each value fits those bits.
    constexpr uint64_t Masque = (uint64_t{1} << 21) - 1;
    return (static_cast<uint64_t>(dx) & Masque) | ((static_cast<uint64_t>(dy) & Masque) << 21) |
           ((static_cast<uint64_t>(largeur) & Masque) << 42);
}

const FormesSegments::Forme* FormesSegments::Plages(int32_t dx, int32_t dy, int32_t largeur)
{
    // A round end reaches half the width beyond the end pixel: the margin
    // keeps the whole stroke on the scratch picture.
    const int64_t marge = int64_t{largeur} + 2;
    // For dx = 10, dy = -3 and width 4, the margin is 6, the scratch picture is 23 by 16 pixels
    // and the start pixel lies at (6, 9).
    const int64_t largeurImage = std::abs(int64_t{dx}) + 2 * marge + 1;
    const int64_t hauteurImage = std::abs(int64_t{dy}) + 2 * marge + 1;
    // The size test comes before the lookup, so shapes that are too large are never stored.
    if (largeurImage * hauteurImage > SurfaceMaximale)
        return nullptr;
    const uint64_t cle = Cle(dx, dy, largeur);
    if (const auto trouve = Formes.find(cle); trouve != Formes.end())
        return &trouve->second;
    const int32_t ox = static_cast<int32_t>(marge + (dx < 0 ? -int64_t{dx} : 0));
    const int32_t oy = static_cast<int32_t>(marge + (dy < 0 ? -int64_t{dy} : 0));
    QImage brouillon(static_cast<int>(largeurImage), static_cast<int>(hauteurImage), QImage::Format_RGB32);
    // Opaque black marks empty pixels; any other pixel left after stroking in white belongs to the
    // segment.
    brouillon.fill(0xFF000000u);
    {
        QPainter peintre(&brouillon);
        TraceurQt::Segment(peintre, ox, oy, ox + dx, oy + dy, 0xFFFFFFu, largeur, false);
    }
    Forme forme;
    AjouterPlages(brouillon, [](QRgb pixel) { return pixel != 0xFF000000u; }, QPoint(ox, oy), forme.Plages);
    if (!forme.Plages.empty()) {
        // The first and last runs give the top and bottom rows; a shape with no runs keeps the
        // empty box with Droite -1 and Bas -1.
        forme.Haut = forme.Plages.front().Y;
        forme.Bas = forme.Plages.back().Y;
        forme.Gauche = std::min_element(forme.Plages.begin(), forme.Plages.end(), [](const Plage& a, const Plage& b) {
                           return a.X1 < b.X1;
                       })->X1;
        forme.Droite = std::max_element(forme.Plages.begin(), forme.Plages.end(), [](const Plage& a, const Plage& b) {
                           return a.X2 < b.X2;
                       })->X2;
    }
    // Clearing discards every shape handed out so far; pointers survive plain insertions, so a
    // result must be used before the next call.
    if (Formes.size() >= FormesMaximales)
        Formes.clear();
    return &Formes.emplace(cle, std::move(forme)).first->second;
}
