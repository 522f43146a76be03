#pragma once

#include "core/render/PinceauInterieur.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// The runs of one drawing call, cut to the device: written straight into the
// picture's memory when the device shows it, else handed to the device one by
// one. Made at the start of a call and dropped at its end (see MemoirePixels),
// so that the memory and the size are asked for once per call, not per run.
class PinceauPlages {
public:
    PinceauPlages(PeintreSurface& peintre, bool nonXor)
        : Interieur(peintre, nonXor), L(Interieur.Largeur()), H(Interieur.Hauteur())
    {
    }

    int32_t Largeur() const { return L; }
    int32_t Hauteur() const { return H; }

    // Rows first to last (both included), each once, in the order of the
    // picture's memory: a large area written against it, as in a picture
    // turned upside down, loses the processor's prefetching.
    template <class Rangee>
    void ParcourirRangees(int64_t premiere, int64_t derniere, Rangee&& rangee) const
    {
        const int64_t debut = std::max<int64_t>(premiere, 0), fin = std::min<int64_t>(derniere, int64_t{H} - 1);
        if (Interieur.Renversee())
            for (int64_t y = fin; y >= debut; --y)
                rangee(y);
        else
            for (int64_t y = debut; y <= fin; ++y)
                rangee(y);
    }

    // Pixels x1 to x2 of row y (x1 <= x2 for any pixel), those on the device.
    void Plage(int64_t y, int64_t x1, int64_t x2, uint32_t couleur) const
    {
        // One unsigned comparison puts negative rows past the last one.
        if (static_cast<uint64_t>(y) >= static_cast<uint64_t>(H))
            return;
        const int64_t debut = std::max<int64_t>(x1, 0), fin = std::min<int64_t>(x2, int64_t{L} - 1);
        if (debut > fin)
            return;
        Interieur.Plage(y, debut, fin, couleur);
    }

    // The pixels xs (each within the width) of row y, in that order.
    void Points(int64_t y, const std::vector<int64_t>& xs, uint32_t couleur) const
    {
        if (static_cast<uint64_t>(y) >= static_cast<uint64_t>(H))
            return;
        for (const int64_t x : xs)
            Interieur.Plage(y, x, x, couleur);
    }

private:
    const PinceauInterieur Interieur;
    const int32_t L, H;
};
