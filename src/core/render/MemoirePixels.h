#pragma once

#include "core/render/PixelCouleur.h"

#include <cstddef>
#include <cstdint>

// A picture's pixel memory seen directly: rows of 32-bit words 0xFFRRGGBB,
// `Pas` words apart (a negative step when the picture is upside down in
// memory, its first row last). Writing a run through it costs no call into the device,
// which matters when a board is a hundred thousand short runs. The view is
// valid only until the picture may be copied or shared again, so it is taken
// afresh for each drawing call and never kept.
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
            Inverser(pixels, nombre, mot);
        else
            Remplir(pixels, nombre, mot);
    }

private:
    // Runs are written in blocks of eight pixels: at the build's optimisation
    // level the compiler turns only loops of a fixed count into vector stores,
    // and a pixel at a time makes clearing the picture several times slower
    // than the toolkit's own fill.
    static constexpr int32_t Bloc = 8;

    static void Remplir(uint32_t* pixels, int32_t nombre, uint32_t mot)
    {
        int32_t i = 0;
        for (; i + Bloc <= nombre; i += Bloc)
            for (int32_t k = 0; k < Bloc; ++k)
                pixels[i + k] = mot;
        for (; i < nombre; ++i)
            pixels[i] = mot;
    }

    static uint32_t NonXor(uint32_t mot, uint32_t pixel) { return 0xFF000000u | ~(mot ^ pixel); }

    static void Inverser(uint32_t* pixels, int32_t nombre, uint32_t mot)
    {
        int32_t i = 0;
        for (; i + Bloc <= nombre; i += Bloc)
            for (int32_t k = 0; k < Bloc; ++k)
                pixels[i + k] = NonXor(mot, pixels[i + k]);
        for (; i < nombre; ++i)
            pixels[i] = NonXor(mot, pixels[i]);
    }
};
