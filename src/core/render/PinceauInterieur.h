#pragma once

#include "core/render/MemoirePixels.h"
#include "core/render/PeintreSurface.h"

#include <cstdint>
#include <optional>

// The runs of one drawing call whose shape the caller already knows to lie
// wholly on the device (a one-pixel segment cut by its own rule, a pad or a
// track away from the picture's edges: most of a board's shapes), written
// without cutting each of them again. Same use as PinceauPlages: made at the
// start of a call, dropped at its end.
class PinceauInterieur {
public:
    PinceauInterieur(PeintreSurface& peintre, bool nonXor)
        : Peintre(peintre), Memoire(peintre.Memoire()), NonXor(nonXor)
    {
        L = Memoire ? Memoire->Largeur : peintre.Largeur();
        H = Memoire ? Memoire->Hauteur : peintre.Hauteur();
    }

    int32_t Largeur() const { return L; }
    int32_t Hauteur() const { return H; }

    // Pixels x1 to x2 (x1 <= x2) of row y, all on the device.
    void Plage(int64_t y, int64_t x1, int64_t x2, uint32_t couleur) const
    {
        if (Memoire)
            Memoire->PeindrePlage(static_cast<int32_t>(y), static_cast<int32_t>(x1), static_cast<int32_t>(x2),
                                  MemoirePixels::Mot(couleur), NonXor);
        else
            Peintre.PeindrePlage(static_cast<int32_t>(y), static_cast<int32_t>(x1), static_cast<int32_t>(x2), couleur,
                                 NonXor);
    }

private:
    PeintreSurface& Peintre;
    const std::optional<MemoirePixels> Memoire;
    const bool NonXor;
    int32_t L = 0, H = 0;
};
