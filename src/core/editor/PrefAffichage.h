#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct CouleursCircuit;

// The values behind the display-preferences window.

// The 26 colours it edits, by swatch: the four colour sets of five (normal,
// selected, colour print, black-and-white print), then the background, board
// outline, margins, area outside the work area, layer-label text and grid.
inline constexpr int NombreNuances = 26;
int32_t& CouleurNuance(CouleursCircuit& couleurs, int index);

// The zoom slider's value for a base scale: pixels per 100 mil, truncated
// after adding 0.001 so that the stored 0.12 gives 12.
int CoefZoomSelonEchelle(float echelleBase);

// One grid-step row: the texts of its mil and mm boxes and which of them the
// user marked last.
struct LignePas {
    std::string Mil;
    std::string Mm;
    bool MilMarque = false;
    bool MmMarque = false;
};

// The step that the row's confirm button reads, in mil, when it lies in
// [borneBasse, 10000); nothing otherwise, and nothing when no box is marked.
std::optional<float> LirePasConfirme(const LignePas& ligne, float borneBasse, std::string_view separateur);

// A step's millimetres, as the window shows them.
float PasEnMm(float pasMil);
