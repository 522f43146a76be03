#pragma once

#include "core/output/MesurePapier.h"

#include <cstdint>

struct EtatCircuit;

// A rectangle of the paper preview, in preview pixels, corners included.
struct CadreApercu {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool operator==(const CadreApercu&) const = default;
};

// A face as the preview draws it: the work area's box and the board inside it.
struct BoiteFace {
    CadreApercu ZoneTravail;
    CadreApercu Carte;
};

// The sheet of the print dialogs, drawn small: its size in preview pixels,
// the boxes of the faces placed on it, and the placing of a face with the
// mouse. Positions on the sheet are in inches from its top-left corner, the
// origin of the printed page too, so a face lands where the preview shows it.
class ApercuPapier {
public:
    static constexpr int16_t LargeurPapierMax = 475;
    static constexpr int16_t HauteurPapierMax = 439;

    // The sheet fitted into the largest preview, keeping its proportions.
    void Mesurer(const MesurePapier& mesure);

    const MesurePapier& Mesure() const { return Papier; }
    double EchellePapier() const { return Echelle; }  // preview pixels per inch
    double LargeurApercu() const { return Papier.LargeurFeuille * Echelle; }
    double HauteurApercu() const { return Papier.HauteurFeuille * Echelle; }
    CadreApercu ZoneImprimable() const;

    // The face's boxes with its top-left corner at (x, y) inches: the work
    // area at the scale factor (its sides exchanged at 90 and 270 degrees)
    // and the board within its margins, turned, and flipped top to bottom
    // when the face prints mirrored.
    BoiteFace Boite(const EtatCircuit& circuit, double x, double y, float facteur, int16_t rotation,
                    bool miroir) const;

    // Where a face goes, in inches, when its box is centred on the preview
    // pixel (x, y).
    struct Position {
        double X, Y;
    };
    Position Centree(const EtatCircuit& circuit, double x, double y, float facteur, int16_t rotation) const;

private:
    MesurePapier Papier;
    double Echelle = 1;
};

// Which face the buttons held move: the left one alone face 1, the right one
// alone face 2, each only when that face is printed; 0 for any other state.
int16_t FaceDeplacee(int16_t boutons, bool face1, bool face2);

// A position in inches as printer pixels, rounded half to even.
int32_t PixelsPage(double pouces, double pixelsParPouce);
