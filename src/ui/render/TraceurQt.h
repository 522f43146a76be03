#pragma once

#include "core/render/PeintreSurface.h"
#include "core/render/PoliceLogique.h"

#include <QFont>
#include <QPainter>

#include <optional>
#include <string_view>

// The drawing surface's segments and texts on a QPainter, with antialiasing
// off so that pixels are set whole and a not-xor ghost drawn twice restores
// the picture. Shared by the picture and the page devices.
class TraceurQt {
public:
    // The QFont that renders a font record: the face by fontconfig ("Arial"
    // resolves to Liberation Sans), sized so that its character cell is the
    // record's positive height, or its em square the negative one.
    static QFont Police(const PoliceLogique& police);
    static DimensionsTexte Mesurer(const PoliceLogique& police, std::string_view texte);

    static void Segment(QPainter& peintre, int x1, int y1, int x2, int y2, uint32_t couleur, int largeur,
                        bool pointille, bool nonXor);
    static void Texte(QPainter& peintre, int x, int y, const PoliceLogique& police, std::string_view texte,
                      uint32_t couleur, std::optional<uint32_t> fond, bool nonXor);

    static QColor Couleur(uint32_t couleur);
    static void Preparer(QPainter& peintre, bool nonXor);
};
