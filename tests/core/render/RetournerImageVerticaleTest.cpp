/*
 * RetournerImageVerticale is run on an even and an odd height. Each row's pixels hold the row
 * index, so after the flip row y must hold height - 1 - y. The callback must run exactly once,
 * after the rows are already reversed.
 */
#include "ImageEnregistree.h"
#include "core/render/RetournerImageVerticale.h"

#include <gtest/gtest.h>

TEST(RetournerImageVerticale, ReversesTheRowsThenYieldsAndShows)
{
    for (const int32_t hauteur : {4, 5}) {
        ImageEnregistree image(2, hauteur);
        std::vector<uint32_t> rangees;
        for (int32_t y = 0; y < hauteur; ++y)
            rangees.insert(rangees.end(), {static_cast<uint32_t>(y), static_cast<uint32_t>(y)});
        image.EcrireLignesPixels(rangees);
        int cessions = 0;
        RetournerImageVerticale(image, [&] {
            ++cessions;
            EXPECT_EQ(image.LireLignesPixels()[0], static_cast<uint32_t>(hauteur - 1)) << "turned before the yield";
        });
        EXPECT_EQ(cessions, 1);
        const auto pixels = image.LireLignesPixels();
        for (int32_t y = 0; y < hauteur; ++y)
            EXPECT_EQ(pixels[2 * y], static_cast<uint32_t>(hauteur - 1 - y)) << "row " << y << " of " << hauteur;
    }
}
