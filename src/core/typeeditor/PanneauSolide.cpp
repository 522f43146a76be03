/*
 * Builds the solid panel's contents from a solid. A constant table, indexed by primitive code,
 * says which size fields show, which keys give their label and tooltip, and whether the angle
 * shows. DisposerPanneauSolide fills the six fields axis by axis from that table and translates
 * the keys through the language. Position fields take indices 0 to 2 and size fields 3 to 5. A
 * segment skips the table's keys and shows its two end points, computed as halves.
 */
#include "core/typeeditor/PanneauSolide.h"

#include "core/language/CleMessage.h"
#include "core/language/Langue.h"
#include "core/typeeditor/LignesTypeCompo.h"

namespace {

// The rule for one size field: whether it shows, plus the keys of its label and tooltip. The keys
// are read only when Visible is true.
struct TaillePrimitive {
    bool Visible;
    CleMessage Libelle;
    CleMessage Info;
};

struct Primitive {
    std::array<TaillePrimitive, 3> Tailles; // STX, STY, STZ
    bool AngleVisible;
};

// A hidden size field. Its empty keys are never looked up, because Visible is false.
constexpr TaillePrimitive Cachee{false, {}, {}};

// The segment (5) names its fields with fixed texts instead.
constexpr std::array<Primitive, 8> Primitives = {{
    {{{{true, CleMessage{"TypeCompoEdit", "Sol0_LabelSTX.Cap"}, CleMessage{"TypeCompoEdit", "Sol0_ChoixSTX.TTT"}},
       {true, CleMessage{"TypeCompoEdit", "Sol0_LabelSTY.Cap"}, CleMessage{"TypeCompoEdit", "Sol0_ChoixSTY.TTT"}},
       {true, CleMessage{"TypeCompoEdit", "Sol0_LabelSTZ.Cap"}, CleMessage{"TypeCompoEdit", "Sol0_ChoixSTZ.TTT"}}}},
     true},
    {{{{true, CleMessage{"TypeCompoEdit", "Sol1_LabelSTX.Cap"}, CleMessage{"TypeCompoEdit", "Sol1_ChoixSTX.TTT"}},
       {true, CleMessage{"TypeCompoEdit", "Sol1_LabelSTY.Cap"}, CleMessage{"TypeCompoEdit", "Sol1_ChoixSTY.TTT"}},
       Cachee}},
     true},
    {{{{true, CleMessage{"TypeCompoEdit", "Sol2_LabelSTX.Cap"}, CleMessage{"TypeCompoEdit", "Sol2_ChoixSTX.TTT"}},
       Cachee,
       {true, CleMessage{"TypeCompoEdit", "Sol2_LabelSTZ.Cap"}, CleMessage{"TypeCompoEdit", "Sol2_ChoixSTZ.TTT"}}}},
     false},
    {{{{true, CleMessage{"TypeCompoEdit", "Sol3_LabelSTX.Cap"}, CleMessage{"TypeCompoEdit", "Sol3_ChoixSTX.TTT"}},
       {true, CleMessage{"TypeCompoEdit", "Sol3_LabelSTY.Cap"}, CleMessage{"TypeCompoEdit", "Sol3_ChoixSTY.TTT"}},
       Cachee}},
     true},
    {{{{true, CleMessage{"TypeCompoEdit", "Sol4_LabelSTX.Cap"}, CleMessage{"TypeCompoEdit", "Sol4_ChoixSTX.TTT"}},
       Cachee,
       {true, CleMessage{"TypeCompoEdit", "Sol4_LabelSTZ.Cap"}, CleMessage{"TypeCompoEdit", "Sol4_ChoixSTZ.TTT"}}}},
     false},
    {{{{true, {}, {}}, {true, {}, {}}, {true, {}, {}}}}, true},
    {{{{true, CleMessage{"TypeCompoEdit", "Sol6_LabelSTX.Cap"}, CleMessage{"TypeCompoEdit", "Sol6_ChoixSTX.TTT"}},
       Cachee, Cachee}},
     true},
    {{{{true, CleMessage{"TypeCompoEdit", "Sol7_LabelSTX.Cap"}, CleMessage{"TypeCompoEdit", "Sol7_ChoixSTX.TTT"}},
       Cachee, Cachee}},
     false},
}};

// Tooltips of the three position fields, shared by every primitive except the segment.
constexpr std::array<CleMessage, 3> InfosPosition = {
    CleMessage{"TypeCompoEdit", "Sol_ChoixSX.TTT"},
    CleMessage{"TypeCompoEdit", "Sol_ChoixSY.TTT"},
    CleMessage{"TypeCompoEdit", "Sol_ChoixSZ.TTT"},
};

// The axis letters from which the segment's labels are built, for example "X1 :" with the tooltip
// "X1".
constexpr std::array<const char*, 3> Axes = {"X", "Y", "Z"};

} // namespace

std::optional<PanneauSolide> DisposerPanneauSolide(const Solide& solide, const Langue& langue, char separateur)
{
    // The code is checked before it indexes the eight-entry table.
    if (solide.Typ < 0 || solide.Typ > 7)
        return std::nullopt;
    const Primitive& primitive = Primitives[static_cast<size_t>(solide.Typ)];
    const bool segment = solide.Typ == 5;
    const std::array<int16_t, 3> centres = {solide.X, solide.Y, solide.Z};
    const std::array<int16_t, 3> tailles = {solide.TX, solide.TY, solide.TZ};

    PanneauSolide panneau;
    panneau.AngleVisible = primitive.AngleVisible;
    for (size_t axe = 0; axe < 3; ++axe) {
        // The position of axis `axe` sits at index `axe` and its size three places later, which
        // gives the SX, SY, SZ, STX, STY, STZ order.
        ChampPanneauSolide& position = panneau.Champs[axe];
        ChampPanneauSolide& taille = panneau.Champs[axe + 3];
        // A segment's position field holds the end at centre plus half the size, and its size
        // field the end at centre minus half: X 10 with TX 6 shows X1 13 and X2 7. Both fields
        // stay visible through their defaults.
        if (segment) {
            position.Libelle = std::string(Axes[axe]) + "1 :";
            position.Info = std::string(Axes[axe]) + "1";
            position.Valeur = TexteDemiSomme(centres[axe], tailles[axe], 1, separateur);
            taille.Libelle = std::string(Axes[axe]) + "2 :";
            taille.Info = std::string(Axes[axe]) + "2";
            taille.Valeur = TexteDemiSomme(centres[axe], tailles[axe], -1, separateur);
            continue;
        }
        position.Libelle = std::string(Axes[axe]) + " :";
        position.Info = langue.MessageLangue(InfosPosition[axe]);
        // The height field shows the base of the body, not its centre.
        position.Valeur = axe == 2 ? TexteDemiSomme(solide.Z, solide.TZ, -1, separateur) : std::to_string(centres[axe]);
        // A hidden size field still gets its value; only its label and tooltip stay empty.
        const TaillePrimitive& regle = primitive.Tailles[axe];
        taille.Visible = regle.Visible;
        if (regle.Visible) {
            taille.Libelle = langue.MessageLangue(regle.Libelle);
            taille.Info = langue.MessageLangue(regle.Info);
        }
        // Sizes show as the stored integers, while the height position shows a computed half.
        taille.Valeur = std::to_string(tailles[axe]);
    }
    return panneau;
}
