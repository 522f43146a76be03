/*
 * Moves the board-size dialog's values between stored mil and typed texts, and validates and
 * stores a new size. ChampsTailleMil fills the fields and ConvertirChampsTaille rewrites them when
 * the unit changes. AppliquerTaille parses the fields, checks the limits in the typed unit,
 * converts to whole mil, then moves every object by the change of the left and top margins.
 */
#include "core/editor/TailleCircuit.h"

#include "core/common/Arrondi.h"
#include "core/common/NombresSaisis.h"
#include "core/editor/EnregistrementUndo.h"
#include "core/editor/GroupeObjets.h"
#include "core/editor/TexteGeneral.h"
#include "core/model/EtatCircuit.h"
#include "core/model/VueCircuit.h"

namespace {

// The limits of the typed values, in the unit they are typed in.
struct Limites {
    double CircuitMin;
    double TotalMax;
};
constexpr Limites LimitesMil{100.0, 30000.0};
constexpr Limites LimitesMillimetres{2.5, 762.0};

int16_t EnMil(double valeur, bool millimetres)
{
    // A typed 2.5 mm is 98.425 mil, stored as 98.
    return static_cast<int16_t>(ArrondiPair(millimetres ? valeur / 0.0254 : valeur));
}

} // namespace

ChampsTaille ChampsTailleMil(const EtatCircuit& c)
{
    // Length and height are the work area minus both margins: a TailleX of 1200 with margins of
    // 100 and 100 shows 1000.
    return {std::to_string(c.TailleX - c.MargeX1 - c.MargeX2), std::to_string(c.TailleY - c.MargeY1 - c.MargeY2),
            std::to_string(c.MargeX1), std::to_string(c.MargeY1), std::to_string(c.MargeX2),
            std::to_string(c.MargeY2)};
}

void ConvertirChampsTaille(ChampsTaille& champs, bool versMillimetres, char separateur)
{
    for (std::string& champ : champs)
        if (const std::optional<double> valeur = LireReelComplet(champ, std::string(1, separateur)))
            champ = TexteGeneral(versMillimetres ? *valeur * 0.0254 : *valeur / 0.0254, separateur);
}

std::optional<CleMessage> AppliquerTaille(EtatCircuit& circuit, VueCircuit& vue, const ChampsTaille& champs,
                                          bool millimetres, char separateur)
{
    std::array<double, 6> v{};
    // A field that does not read whole as a number stops the function before anything is written.
    for (std::size_t i = 0; i < champs.size(); ++i) {
        const std::optional<double> valeur = LireReelComplet(champs[i], std::string(1, separateur));
        if (!valeur)
            return CleMessage{"Tobrik", "ErreurTailleNombreMsg"};
        v[i] = *valeur;
    }
    const Limites limites = millimetres ? LimitesMillimetres : LimitesMil;
    // The limits apply to the typed values, so a 2.5 mm length passes even though it is stored as
    // 98 mil, below the 100 mil limit.
    if (v[Longueur] < limites.CircuitMin || v[Hauteur] < limites.CircuitMin || v[MargeGauche] < 0 ||
        v[MargeHaute] < 0 || v[MargeDroite] < 0 || v[MargeBasse] < 0)
        return CleMessage{"Tobrik", "ErreurTaille2Msg"};
    if (v[MargeGauche] + v[Longueur] + v[MargeDroite] > limites.TotalMax ||
        v[MargeHaute] + v[Hauteur] + v[MargeBasse] > limites.TotalMax)
        return CleMessage{"Tobrik", "ErreurTailleMsg"};

    const int16_t margeX1 = EnMil(v[MargeGauche], millimetres);
    const int16_t margeY1 = EnMil(v[MargeHaute], millimetres);
    const int32_t dx = int32_t{margeX1} - circuit.MargeX1;
    const int32_t dy = int32_t{margeY1} - circuit.MargeY1;
    GroupeObjets objets = GroupeCircuit(circuit);
    // The move is checked before any field is written, so a refused move leaves board and view as
    // they were.
    if (!DecalagePossible(objets, dx, dy))
        return CleMessage{"Tobrik", "ErreurTailleDecalageMsg"};

    circuit.MargeX1 = margeX1;
    circuit.MargeY1 = margeY1;
    circuit.MargeX2 = EnMil(v[MargeDroite], millimetres);
    circuit.MargeY2 = EnMil(v[MargeBasse], millimetres);
    vue.OrigineX = circuit.MargeX1;
    vue.OrigineY = circuit.MargeY1;
    // The totals are built from the rounded parts, so TailleX is exactly the sum of the margins
    // and the length in mil.
    circuit.TailleX = static_cast<int16_t>(circuit.MargeX1 + EnMil(v[Longueur], millimetres) + circuit.MargeX2);
    circuit.TailleY = static_cast<int16_t>(circuit.MargeY1 + EnMil(v[Hauteur], millimetres) + circuit.MargeY2);
    if (dx != 0 || dy != 0) {
        DecalerGroupe(objets, dx, dy);
        // Only a move empties the undo sets; changing the right or bottom margin alone keeps them.
        ResetUndo(circuit);
    }
    return std::nullopt;
}
