/*
 * Computes the print-dialog preview geometry: the sheet's scale in preview pixels, each face's
 * work-area and board boxes, and the inch position that centres a face on a clicked pixel. Mesurer
 * must run first, since the other members read the scale it sets. Lengths are worked out in inches
 * and turned into preview pixels by Echelle at the end.
 */
#include "core/output/ApercuPapier.h"

#include "core/common/Arrondi.h"
#include "core/editor/BoutonsSouris.h"
#include "core/model/EtatCircuit.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

bool Tournee(int16_t rotation) { return rotation == 90 || rotation == 270; }

struct Marges {
    int32_t Gauche, Haut, Droite, Bas;
};

// The board's margins as they lie once the work area is turned.
Marges MargesTournees(const EtatCircuit& c, int16_t rotation)
{
    // Each case turns the previous one a quarter clockwise: at 90 the bottom margin comes to the
    // left and the left to the top; any other angle keeps them as they are.
    switch (rotation) {
    case 90: return {c.MargeY2, c.MargeX1, c.MargeY1, c.MargeX2};
    case 180: return {c.MargeX2, c.MargeY2, c.MargeX1, c.MargeY1};
    case 270: return {c.MargeY1, c.MargeX2, c.MargeY2, c.MargeX1};
    default: return {c.MargeX1, c.MargeY1, c.MargeX2, c.MargeY2};
    }
}

// Mil at the scale factor, in inches; the product in single precision as the
// preview computes it.
double Pouces(int32_t mil, float facteur) { return static_cast<float>(static_cast<float>(mil) * facteur) / 1000.0; }

} // namespace

void ApercuPapier::Mesurer(const MesurePapier& mesure)
{
    Papier = mesure;
    // A non-positive size leaves scale 1 instead of dividing by zero; otherwise the side that
    // fills more of its limit sets the scale, so the sheet fits inside both limits.
    if (Papier.HauteurFeuille <= 0 || Papier.LargeurFeuille <= 0)
        Echelle = 1;
    else if (Papier.HauteurFeuille / HauteurPapierMax >= Papier.LargeurFeuille / LargeurPapierMax)
        Echelle = HauteurPapierMax / Papier.HauteurFeuille;
    else
        Echelle = LargeurPapierMax / Papier.LargeurFeuille;
}

CadreApercu ApercuPapier::ZoneImprimable() const
{
    return {Papier.ZoneGauche * Echelle, Papier.ZoneHaut * Echelle,
            (Papier.ZoneGauche + Papier.ZoneLargeur) * Echelle, (Papier.ZoneHaut + Papier.ZoneHauteur) * Echelle};
}

BoiteFace ApercuPapier::Boite(const EtatCircuit& circuit, double x, double y, float facteur, int16_t rotation,
                              bool miroir) const
{
    double largeur = Pouces(circuit.TailleX, facteur);
    double hauteur = Pouces(circuit.TailleY, facteur);
    if (Tournee(rotation))
        std::swap(largeur, hauteur);
    Marges m = MargesTournees(circuit, rotation);
    // Mirroring flips top to bottom only; the left and right margins stay.
    if (miroir)
        std::swap(m.Haut, m.Bas);
    BoiteFace boite;
    boite.ZoneTravail = {x * Echelle, y * Echelle, (x + largeur) * Echelle, (y + hauteur) * Echelle};
    // Defaults at factor 1 with x = y = 1: the work area runs from (1, 1) to (7.7, 5.75) inches
    // and the board from (1.4, 1.4) to (7.3, 5.35), all times Echelle.
    boite.Carte = {(x + Pouces(m.Gauche, facteur)) * Echelle, (y + Pouces(m.Haut, facteur)) * Echelle,
                   (x + largeur - Pouces(m.Droite, facteur)) * Echelle,
                   (y + hauteur - Pouces(m.Bas, facteur)) * Echelle};
    return boite;
}

ApercuPapier::Position ApercuPapier::Centree(const EtatCircuit& circuit, double x, double y, float facteur,
                                              int16_t rotation) const
{
    int32_t w = circuit.TailleX;
    int32_t h = circuit.TailleY;
    if (Tournee(rotation))
        std::swap(w, h);
    const auto moitie = [facteur](int32_t mil) {
        return static_cast<double>(static_cast<float>(static_cast<float>(mil) * facteur) / 2000.0f);
    };
    // With Echelle 40 and pixel (200, 160) at factor 1, unturned: 5 - 3.35 = 1.65 and 4 - 2.375 =
    // 1.625 inches; margins play no part, since the whole work area is centred.
    return {x / Echelle - moitie(w), y / Echelle - moitie(h)};
}

int16_t FaceDeplacee(int16_t boutons, bool face1, bool face2)
{
    if (boutons == BoutonsSouris::Gauche && face1)
        return 1;
    if (boutons == BoutonsSouris::Droit && face2)
        return 2;
    return 0;
}

int32_t PixelsPage(double pouces, double pixelsParPouce)
{
    // 0.5 inch at 5 pixels per inch is 2.5, rounded to 2; at 7 it is 3.5, rounded to 4.
    const int64_t pixels = ArrondiPair(pouces * pixelsParPouce);
    // Clamped in 64 bits so that an out-of-range product stops at the int32 limits instead of
    // wrapping in the narrowing cast.
    return static_cast<int32_t>(std::clamp<int64_t>(pixels, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
