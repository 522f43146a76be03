#pragma once

#include "core/render/PeintreSurface.h"
#include "core/render/PoliceLogique.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <optional>
#include <string_view>

class ImageDessin;

// The drawing surface's wide segments, texts and pictures on a QPainter, with antialiasing
// off so that pixels are set whole and a not-xor ghost drawn twice restores
// the picture. Shared by the picture and the page devices.
class TraceurQt {
public:
    // The QFont that renders a font record: the face by fontconfig ("Arial"
    // resolves to Liberation Sans), sized so that its character cell is the
    // record's positive height, or its em square the negative one.
    static QFont Police(const PoliceLogique& police);
    static DimensionsTexte Mesurer(const QFontMetricsF& mesure, std::string_view texte);
    // A text's character cell, unrotated, its top-left corner at the origin,
    // and the baseline's distance below that corner.
    static QRectF Cellule(const QFontMetricsF& mesure, const QString& texte);
    static double LigneDeBase(const QFontMetricsF& mesure);

    // A segment wider than one pixel (one-pixel segments are the surface's own).
    static void Segment(QPainter& peintre, int x1, int y1, int x2, int y2, uint32_t couleur, int largeur, bool nonXor);
    // A finished picture stretched to the rectangle, by copy.
    static void Image(QPainter& peintre, const ImageDessin& image, int x, int y, int largeur, int hauteur);
    static void Texte(QPainter& peintre, int x, int y, const QFont& font, const QFontMetricsF& mesure,
                      int32_t echappement, std::string_view texte, uint32_t couleur, std::optional<uint32_t> fond,
                      bool nonXor);

    static QColor Couleur(uint32_t couleur);
    static void Preparer(QPainter& peintre, bool nonXor);
};
