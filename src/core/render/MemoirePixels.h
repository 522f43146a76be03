#pragma once

#include "core/render/PixelCouleur.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// A picture's pixel memory seen directly: rows of 32-bit words 0xFFRRGGBB,
// `Pas` words apart (a negative step when the picture is upside down in
// memory, its first row last). Writing a run through it costs no call into the device,
// which matters when a board is a hundred thousand short runs. The view is
// valid only until the picture may be copied or shared again, which only its
// device knows: the drawing code asks for it afresh in each drawing call and
// never keeps it.
struct MemoirePixels {
    uint32_t* Premiere = nullptr; // the first row
    ptrdiff_t Pas = 0;
    int32_t Largeur = 0;
    int32_t Hauteur = 0;

    static constexpr uint32_t Mot(uint32_t couleur) { return 0xFF000000u | PixelDeCouleur(couleur); }

    // Pixels x1 to x2 (both included, x1 <= x2) of row y, all inside: the
    // word itself, or with `nonXor` not (word xor pixel).
    void PeindrePlage(int32_t y, int32_t x1, int32_t x2, uint32_t mot, bool nonXor) const
    {
        uint32_t* pixels = Premiere + Pas * y + x1;
        const int32_t nombre = x2 - x1 + 1;
        if (nonXor)
            Ecrire<true>(pixels, nombre, mot);
        else
            Ecrire<false>(pixels, nombre, mot);
    }

private:
    // Four pixels in one vector register. Most runs of a board are a few
    // pixels long: one written a pixel at a time costs a loop turn each,
    // and at the build's optimisation level the compiler makes vector
    // stores only of blocks it is given.
    using Quatre = uint32_t __attribute__((vector_size(16)));

    static Quatre Lire(const uint32_t* pixels)
    {
        Quatre bloc;
        std::memcpy(&bloc, pixels, sizeof bloc);
        return bloc;
    }
    static void Poser(uint32_t* pixels, Quatre bloc) { std::memcpy(pixels, &bloc, sizeof bloc); }

    // A run of four or more is written in blocks of four, the last block
    // ending on the run's last pixel. That block may overlap the one before
    // it: it is worked out from the pixels as they were, before any block is
    // written, so the overlap gets the same values twice, in not-xor too.
    template <bool NonXor>
    static void Ecrire(uint32_t* pixels, int32_t nombre, uint32_t mot)
    {
        const auto nouveau = [mot](auto ancien) -> decltype(ancien) {
            if constexpr (NonXor)
                return 0xFF000000u | ~(ancien ^ mot);
            else
                return ancien - ancien + mot;
        };
        if (nombre < 4) {
            for (int32_t i = 0; i < nombre; ++i)
                pixels[i] = nouveau(pixels[i]);
            return;
        }
        const Quatre dernier = nouveau(Lire(pixels + nombre - 4));
        for (int32_t i = 0; i < nombre - 4; i += 4)
            Poser(pixels + i, nouveau(Lire(pixels + i)));
        Poser(pixels + nombre - 4, dernier);
    }
};
