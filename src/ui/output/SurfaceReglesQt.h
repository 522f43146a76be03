#pragma once

#include "core/output/MesurePapier.h"
#include "core/output/SurfaceRegles.h"

#include <QFont>

class QPainter;

// The calibration rulers on a print job: twips from the printable area's
// corner turned into printer pixels, pens in printer dots, texts in 8-point
// "Arial" on an opaque white background, measured on the printer.
class SurfaceReglesQt : public SurfaceRegles {
public:
    SurfaceReglesQt(QPainter& peintre, const MesurePapier& mesure);

    double LargeurTexte(std::string_view texte) override;
    double HauteurTexte(std::string_view texte) override;
    void Couleur(bool rouge) override;
    void Epaisseur(int points) override;
    void Trait(double x1, double y1, double x2, double y2) override;
    void Texte(double x, double y, std::string_view texte) override;

private:
    QPointF Point(double x, double y) const;

    QPainter& peintre_;
    MesurePapier mesure_;
    QFont police_;
};
