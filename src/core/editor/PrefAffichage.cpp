/*
 * Helpers behind the display-preferences window. They map a swatch index to the colour it edits,
 * turn a base scale into the zoom slider's value, read a confirmed grid step from either box of a
 * row, and convert a step to millimetres.
 */
#include "core/editor/PrefAffichage.h"

#include "core/common/NombresSaisis.h"
#include "core/model/CouleursCircuit.h"

#include <cmath>

namespace {

constexpr double MmParMil = 0.0254;

} // namespace

int32_t& CouleurNuance(CouleursCircuit& c, int index)
{
    // Indices 0 to 19 address the four sets of five in order; index 7 gives CouleursSelection
    // entry 2.
    JeuCouleurs* jeux[] = {&c.CouleursNormal, &c.CouleursSelection, &c.CouleursImprCouleur, &c.CouleursImprNB};
    if (index < 20)
        return (*jeux[index / 5])[static_cast<size_t>(index % 5)];
    int32_t* seules[] = {&c.CouleurFond,     &c.CouleurBord,        &c.CouleurMarges,
                         &c.CouleurHorsZone, &c.CouleurTexteLayers, &c.CouleurGrille};
    return *seules[index - 20];
}

int CoefZoomSelonEchelle(float echelleBase)
{
    // Without the 0.001, the float 0.12 (just below 0.12) times 100 would truncate to 11.
    return static_cast<int>(std::trunc((static_cast<double>(echelleBase) + 0.001) * 100.0));
}

std::optional<float> LirePasConfirme(const LignePas& ligne, float borneBasse, std::string_view separateur)
{
    float pas = 0;
    if (ligne.MilMarque)
        pas = static_cast<float>(LireReel(ligne.Mil, separateur));
    else if (ligne.MmMarque)
        pas = static_cast<float>(LireReel(ligne.Mm, separateur) / MmParMil);
    // A value too large for a float is infinite here and fails the test.
    if (pas >= borneBasse && pas < 10000.0f)
        return pas;
    return std::nullopt;
}

float PasEnMm(float pasMil) { return static_cast<float>(static_cast<double>(pasMil) * MmParMil); }
