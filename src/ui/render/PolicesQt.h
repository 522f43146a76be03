#pragma once

#include "core/render/PeintreSurface.h"
#include "core/render/PoliceLogique.h"
#include "ui/render/MasqueTexte.h"
#include "ui/render/TableChaines.h"

#include <QFont>
#include <QFontMetricsF>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The fonts, text extents and text masks a device has made, kept while their
// font record and text stay the same: a redraw measures and draws the same
// few fonts and texts hundreds of times, and making a font (its cell measured
// at a reference size) costs far more than drawing a short text. A text is
// looked up without copying it, and the last one asked for is found again at
// once: the surface measures every text just before drawing it.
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
    // Beyond this many fonts, or texts of all fonts together, the tables
    // start afresh: a long session of edited texts and zooms must not grow
    // them without end.
    static constexpr size_t EntreesMaximales = 20000;

    // A text's mask at one escapement, empty for a text too large to be held
    // as one.
    struct MasqueTourne {
        int32_t Echappement;
        std::optional<MasqueTexte> Masque;
    };
    // One text in one font: its extent, and its masks by escapement. The
    // first mask made lies in place: a text is nearly always drawn at one
    // escapement, and a redraw of a thousand texts, each far from the
    // processor, waits for every pointer it follows.
    struct Texte {
        DimensionsTexte Dimensions;
        std::optional<MasqueTourne> Premier;
        std::vector<std::unique_ptr<MasqueTourne>> Autres;
    };
    struct Entree {
        Police Qt;
        // The empty text's extent: the font's cell, asked for before a text
        // is measured.
        DimensionsTexte Cellule;
        TableChaines<Texte> Textes;
    };
    struct HachagePolice {
        size_t operator()(const PoliceLogique& police) const noexcept;
    };

    // Fonts are keyed by their record without the escapement, which turns
    // the glyphs only.
    Entree& EntreeDe(const PoliceLogique& police);
    Texte& TexteDe(Entree& entree, std::string_view texte);

    void Vider();

    std::unordered_map<PoliceLogique, std::unique_ptr<Entree>, HachagePolice> Polices;
    size_t NombreTextes = 0;
    // The fonts asked for lately, found without hashing their record: a
    // component's reference and value alternate between two fonts.
    struct Recente {
        PoliceLogique Cle;
        Entree* Valeur = nullptr;
    };
    std::array<Recente, 4> Recentes{};
    size_t ProchaineRecente = 0;
    // The last text found, in DerniereEntree; its key lives in the table.
    Entree* DerniereEntree = nullptr;
    std::string_view DernierTexte;
    Texte* DernierTrouve = nullptr;
};
