/*
 * Holds the pad-size coefficient and turns every control into a delta passed through AjouterCoef.
 * Vertical drags become wheel steps, and each wheel carries its leftover pixels between moves.
 */
#include "core/editor/MolettesCoef.h"

#include "core/common/Arrondi.h"
#include "core/editor/BoutonsSouris.h"

#include <algorithm>
#include <limits>

bool MolettesCoef::AjouterCoef(int64_t delta)
{
    // Summing in 64 bits lets a large drag delta be range-checked before it is narrowed back to 16
    // bits.
    const int64_t nouveau = static_cast<int64_t>(CoefCourant) + delta;
    if (nouveau < CoefMin || nouveau > CoefMax)
        return false;
    CoefCourant = static_cast<int16_t>(nouveau);
    return true;
}

bool MolettesCoef::Bouton(int molette, bool monter)
{
    const int16_t pas = PasMolettes.at(static_cast<std::size_t>(molette));
    return AjouterCoef(monter ? pas : -pas);
}

bool MolettesCoef::DoubleCliquer() { return AjouterCoef(CoefDefaut - CoefCourant); }

bool MolettesCoef::DeplacerMolette(int molette, int16_t boutons, double y)
{
    const std::size_t i = static_cast<std::size_t>(molette);
    const int16_t pas = PasMolettes.at(i);
    // Clamping the rounded height to half the 32-bit range keeps the difference of two stored
    // heights inside 32 bits.
    const auto hauteur = static_cast<int32_t>(std::clamp<int64_t>(
        ArrondiPair(y), std::numeric_limits<int32_t>::min() / 2, std::numeric_limits<int32_t>::max() / 2));
    bool accepte = false;
    if (boutons == BoutonsSouris::Gauche) {
        const int64_t cumul = static_cast<int64_t>(Cumul[i]) + DernierY[i] - hauteur;
        // Division truncates toward zero and the remainder keeps its sign. A 20-pixel upward move
        // gives 2 steps and leaves 4; a 20-pixel downward move gives -2 steps and leaves -4.
        const int64_t crans = cumul / PasMolette;
        Cumul[i] = static_cast<int32_t>(cumul % PasMolette);
        accepte = AjouterCoef(crans * pas);
    }
    // Recorded on every move, so the next drag counts only from the latest height.
    DernierY[i] = hauteur;
    return accepte;
}
