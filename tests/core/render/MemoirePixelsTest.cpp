#include "core/render/MemoirePixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// Colours come as R + 256 G + 65536 B with anything above ignored; the
// picture's words are 0xFFRRGGBB.
static_assert(MemoirePixels::Mot(0x7F123456u) == 0xFF563412u);
static_assert(MemoirePixels::Mot(0x0000FFu) == 0xFFFF0000u);

// Runs of every length from one pixel to a few long blocks, at every alignment,
// against the rule worked out pixel by pixel: the run's pixels take the word
// (copy) or not (word xor pixel) with the alpha byte set, and no pixel
// beside the run changes. Blocks of a run overlap at its end, which must not
// invert a pixel twice.
TEST(MemoirePixels, RunsOfEveryLengthAndAlignmentFollowThePixelRule)
{
    constexpr int32_t Largeur = 80;
    constexpr uint32_t Mot = 0xFF3A5C7Eu;
    for (const bool nonXor : {false, true})
        for (int32_t x1 = 0; x1 < 4; ++x1)
            for (int32_t nombre = 1; x1 + nombre <= Largeur; ++nombre) {
                std::vector<uint32_t> rangees(2 * Largeur);
                for (size_t i = 0; i < rangees.size(); ++i)
                    rangees[i] = 0xFF000000u | static_cast<uint32_t>(i * 0x010305u);
                const std::vector<uint32_t> avant = rangees;
                const MemoirePixels memoire{rangees.data(), Largeur, Largeur, 2};
                memoire.PeindrePlage(1, x1, x1 + nombre - 1, Mot, nonXor);

                std::vector<uint32_t> attendu = avant;
                for (int32_t x = x1; x < x1 + nombre; ++x) {
                    uint32_t& pixel = attendu[static_cast<size_t>(Largeur + x)];
                    pixel = nonXor ? 0xFF000000u | ~(Mot ^ pixel) : Mot;
                }
                EXPECT_EQ(rangees, attendu) << (nonXor ? "not-xor" : "copy") << " run of " << nombre << " from "
                                            << x1;
            }
}

// A picture upside down in memory: the view starts at its last row and
// steps back.
TEST(MemoirePixels, ANegativeStepWritesTheRowsFromTheEnd)
{
    std::vector<uint32_t> rangees(3 * 5, 0xFF000000u);
    const MemoirePixels memoire{rangees.data() + 2 * 5, -5, 5, 3};
    memoire.PeindrePlage(0, 1, 4, 0xFF0000FFu, false);
    memoire.PeindrePlage(2, 0, 0, 0xFF00FF00u, false);
    EXPECT_EQ(rangees[2 * 5 + 1], 0xFF0000FFu);
    EXPECT_EQ(rangees[2 * 5 + 4], 0xFF0000FFu);
    EXPECT_EQ(rangees[0], 0xFF00FF00u);
    EXPECT_EQ(rangees[5 + 1], 0xFF000000u);
}
