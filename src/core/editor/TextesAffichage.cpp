/*
 * Maps zoom and grid menu indices to values and label texts, and cycles the SOL and TXT label
 * choices. Zoom factors and fixed grid steps come from two tables indexed from 0. The custom grid
 * entry 7 is handled before the range check, so the caller's own step is used for it.
 */
#include "core/editor/TextesAffichage.h"

#include "core/editor/TexteDecimal.h"

#include <array>

std::optional<int> FacteurZoom(int16_t indexZoom)
{
    static constexpr std::array<int, 4> facteurs{1, 2, 5, 10};
    if (indexZoom < 0 || indexZoom >= static_cast<int16_t>(facteurs.size()))
        return std::nullopt;
    return facteurs[static_cast<std::size_t>(indexZoom)];
}

std::string TexteLabelZoom(int16_t indexZoom)
{
    const std::optional<int> facteur = FacteurZoom(indexZoom);
    return facteur ? "Zoom X " + std::to_string(*facteur) : std::string();
}

namespace {

struct PasGrilleFixe {
    float pas;
    const char* texte;
};

// Fixed steps in mil for entries 0 to 6, with their label texts written in advance; the last two
// are 1 mm and 0.1 mm divided by 0.0254.
constexpr std::array<PasGrilleFixe, 7> PasFixes{{
    {100.0f, " 100 mil (2,54 mm)"},
    {50.0f, " 50 mil (1,27 mm)"},
    {10.0f, " 10 mil (0,254 mm)"},
    {5.0f, " 5 mil (0,127 mm)"},
    {1.0f, " 1 mil (0,0254 mm)"},
    {39.370079f, " 1 mm (39,37 mil)"},
    {3.9370079f, " 0,1 mm (3,937 mil)"},
}};

constexpr double MmParMil = 0.0254;

} // namespace

std::optional<float> PasGrilleSelonIndex(int16_t indexGrille, float pasGrillePerso)
{
    // This is tested first because 7 lies outside the seven-entry table.
    if (indexGrille == IndexGrillePerso)
        return pasGrillePerso;
    if (indexGrille < 0 || indexGrille >= static_cast<int16_t>(PasFixes.size()))
        return std::nullopt;
    return PasFixes[static_cast<std::size_t>(indexGrille)].pas;
}

std::string TexteLabelGrille(int16_t indexGrille, float pasGrillePerso, char separateur)
{
    // Unlike TexteMenuGrille, the mm part here allows zero decimals: a step of 39.370079 mil reads
    // "1 mm" here but "1,0 mm" in the menu.
    if (indexGrille == IndexGrillePerso)
        return " " + TexteDecimal(pasGrillePerso, 1, 2, separateur) + " mil (" +
               TexteDecimal(pasGrillePerso * MmParMil, 0, 3, separateur) + " mm)";
    if (indexGrille < 0 || indexGrille >= static_cast<int16_t>(PasFixes.size()))
        return {};
    return PasFixes[static_cast<std::size_t>(indexGrille)].texte;
}

std::string TexteMenuGrille(float pas, char separateur)
{
    return " " + TexteDecimal(pas, 1, 2, separateur) + " mil (" +
           TexteDecimal(pas * MmParMil, 1, 3, separateur) + " mm)";
}

std::string TexteLabelSolides(ChoixSolides solides)
{
    switch (solides) {
    case ChoixSolides::Tous: return "SOL";
    case ChoixSolides::Face1: return "S1!";
    case ChoixSolides::Face2: return "S2!";
    }
    // Reached only for a value outside the three enumerators, which falls back to the first label.
    return "SOL";
}

std::string TexteLabelTextes(ChoixTextes textes)
{
    switch (textes) {
    case ChoixTextes::RefValeur: return "TXT";
    case ChoixTextes::Ref: return "Ref";
    case ChoixTextes::Valeur: return "Val";
    }
    return "TXT";
}

namespace {

// The next of three choices numbered 0 to 2, forwards or backwards.
int16_t Suivant(int16_t choix, bool inverse) { return static_cast<int16_t>((choix + (inverse ? 2 : 1)) % 3); }

} // namespace

ChoixSolides SolidesSuivants(ChoixSolides solides, bool inverse)
{
    // Going backwards adds 2 modulo 3: from 0 it gives 2, and from 2 it gives 1.
    return static_cast<ChoixSolides>(Suivant(static_cast<int16_t>(solides), inverse));
}

ChoixTextes TextesSuivants(ChoixTextes textes, bool inverse)
{
    return static_cast<ChoixTextes>(Suivant(static_cast<int16_t>(textes), inverse));
}
