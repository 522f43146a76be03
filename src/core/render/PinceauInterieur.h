#pragma once

#include "core/render/MemoirePixels.h"
#include "core/render/PeintreSurface.h"

#include <cstdint>
#include <optional>

// The runs of one drawing call whose shape the caller already knows to lie
// wholly on the device (a one-pixel segment cut by its own rule, a pad or a
// track away from the picture's edges: most of a board's shapes), written
// without cutting each of them again, and noted in the device's journal when
// it keeps one. Used as PinceauPlages is, which writes through it once it has
// cut a run: made at the start of a call, dropped at its end.
class PinceauInterieur {
public:
    PinceauInterieur(PeintreSurface& peintre, bool nonXor) : Peintre(peintre), Memoire(peintre.Memoire()), NonXor(nonXor)
    {
    }

    int32_t Largeur() const { return Memoire ? Memoire->Largeur : Peintre.Largeur(); }
    int32_t Hauteur() const { return Memoire ? Memoire->Hauteur : Peintre.Hauteur(); }
    // Whether the rows lie last first in memory (a picture turned upside down).
    bool Renversee() const { return Memoire && Memoire->Pas < 0; }

    // Pixels x1 to x2 (x1 <= x2) of row y, all on the device. Inlined into
    // every shape's row loop, which it is called from once per run.
    [[gnu::always_inline]] void Plage(int64_t y, int64_t x1, int64_t x2, uint32_t couleur) const
    {
        const auto rangee = static_cast<int32_t>(y), debut = static_cast<int32_t>(x1), fin = static_cast<int32_t>(x2);
        // The common case goes straight to memory: only the rare noted or
        // device-drawn run takes the out-of-line path.
        if (Journal || !Memoire) [[unlikely]]
            PlageNoteeOuAppareil(rangee, debut, fin, couleur);
        else
            Memoire->PeindrePlage(rangee, debut, fin, MemoirePixels::Mot(couleur), NonXor);
    }

private:
    [[gnu::noinline]] void PlageNoteeOuAppareil(int32_t rangee, int32_t debut, int32_t fin, uint32_t couleur) const
    {
        if (Journal)
            Journal->Noter(rangee, debut, fin, couleur, NonXor);
        if (Memoire)
            Memoire->PeindrePlage(rangee, debut, fin, MemoirePixels::Mot(couleur), NonXor);
        else
            Peintre.PeindrePlage(rangee, debut, fin, couleur, NonXor);
    }

    PeintreSurface& Peintre;
    const std::optional<MemoirePixels> Memoire;
    const bool NonXor;
    JournalPlages* const Journal = Peintre.Journal;
};
