#pragma once

#include "core/render/PeintreSurface.h"
#include "core/render/PoliceLogique.h"
#include "ui/render/MasqueTexte.h"

#include <QFont>
#include <QFontMetricsF>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

// The fonts, text extents and text masks a device has made, kept while their
// font record and text stay the same: a redraw measures and draws the same
// few fonts and texts hundreds of times, and making a font (its cell measured
// at a reference size) costs far more than drawing a short text.
class PolicesQt {
public:
    struct Police {
        QFont Font;
        QFontMetricsF Mesure;
    };

    const Police& De(const PoliceLogique& police);
    DimensionsTexte Mesurer(const PoliceLogique& police, std::string_view texte);
    // The text's mask, or null for a text too large to be held as one.
    const MasqueTexte* Masque(const PoliceLogique& police, std::string_view texte);

private:
    // Beyond this many entries a table starts afresh: a long session of
    // edited texts must not grow it without end.
    static constexpr size_t EntreesMaximales = 20000;

    std::unordered_map<std::string, std::unique_ptr<Police>> Polices;
    std::unordered_map<std::string, DimensionsTexte> Dimensions;
    std::unordered_map<std::string, std::unique_ptr<MasqueTexte>> Masques;
};
