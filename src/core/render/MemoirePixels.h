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

    // Pixel x of row y, inside: one pixel goes straight to its word, which a
    // run of one through PeindrePlage does only after choosing its way by
    // the run's length.
    void PeindrePoint(int32_t y, int32_t x, uint32_t mot, bool nonXor) const
    {
        uint32_t& pixel = Premiere[Pas * y + x];
        if (nonXor)
            Changer<true>(pixel, mot);
        else
            Changer<false>(pixel, mot);
    }

private:
    // Four pixels in one vector register. Most runs of a board are a few
    // pixels long: one written a pixel at a time costs a loop turn each,
    // and at the build's optimisation level the compiler makes vector
    // stores only of blocks it is given.
    using Quatre = uint32_t __attribute__((vector_size(16)));

    // A long run (a background, a board, a large pad) is written by a
    // function built for the widest stores the processor has: with blocks of
    // four a whole-picture fill took two and a half times a plain fill.
    static constexpr int32_t PlageLongue = 32;
    static void EcrireLongue(uint32_t* pixels, int32_t nombre, uint32_t mot, bool nonXor);
    // EcrireLongue's work, built twice and chosen by the processor at start:
    // called from its own file only, where clang also sees how to choose.
    static void EcrireParHuit(uint32_t* pixels, int32_t nombre, uint32_t mot, bool nonXor);

    // A pixel or a block of pixels given its new value in place (a vector
    // wider than the build's baseline may not be passed by value).
    template <bool NonXor, class Bloc>
    static void Changer(Bloc& bloc, uint32_t mot)
    {
        if constexpr (NonXor)
            bloc = 0xFF000000u | ~(bloc ^ mot);
        else
            bloc = bloc - bloc + mot;
    }

    template <class Bloc>
    static void Lire(const uint32_t* pixels, Bloc& bloc)
    {
        std::memcpy(&bloc, pixels, sizeof bloc);
    }
    template <class Bloc>
    static void Poser(uint32_t* pixels, const Bloc& bloc)
    {
        std::memcpy(pixels, &bloc, sizeof bloc);
    }

    template <bool NonXor>
    static void Ecrire(uint32_t* pixels, int32_t nombre, uint32_t mot)
    {
        if (nombre >= PlageLongue) {
            EcrireLongue(pixels, nombre, mot, NonXor);
            return;
        }
        if (nombre < 4) {
            for (int32_t i = 0; i < nombre; ++i)
                Changer<NonXor>(pixels[i], mot);
            return;
        }
        EcrireParBlocs<NonXor, Quatre>(pixels, nombre, mot);
    }

    // A run of at least one block is written in blocks, the last block
    // ending on the run's last pixel. That block may overlap the one before
    // it: it is worked out from the pixels as they were, before any block is
    // written, so the overlap gets the same values twice, in not-xor too.
    template <bool NonXor, class Bloc>
    static void EcrireParBlocs(uint32_t* pixels, int32_t nombre, uint32_t mot)
    {
        constexpr int32_t Taille = sizeof(Bloc) / sizeof(uint32_t);
        if constexpr (!NonXor) {
            const Bloc plein = Bloc{} + mot;
            for (int32_t i = 0; i < nombre - Taille; i += Taille)
                Poser(pixels + i, plein);
            Poser(pixels + nombre - Taille, plein);
            return;
        }
        Bloc dernier;
        Lire(pixels + nombre - Taille, dernier);
        Changer<NonXor>(dernier, mot);
        for (int32_t i = 0; i < nombre - Taille; i += Taille) {
            Bloc bloc;
            Lire(pixels + i, bloc);
            Changer<NonXor>(bloc, mot);
            Poser(pixels + i, bloc);
        }
        Poser(pixels + nombre - Taille, dernier);
    }
};
