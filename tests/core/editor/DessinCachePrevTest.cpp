#include "core/editor/DessinCachePrev.h"
#include "core/render/SurfaceMemoire.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr uint32_t Gris = 0xC0C0C0;

} // namespace

// The memory surface makes every character half the cell height wide, here
// 8 of a 16-pixel cell, so each place below is worked out by hand.
TEST(DessinCachePrev, ThreeLinesCentredAboutTheMiddleLineOnTheClearedPane)
{
    struct Cas {
        int32_t largeur, hauteur;
        const char *ligne1, *ligne2, *ligne3;
        int32_t x1, y1, x2, y2, x3, y3;
    };
    const Cas cas[] = {
        // The first line stands on the middle line (50), the second hangs
        // from it, the third sits one line lower.
        {200, 100, "ABCD", "AB", "ABCDEF", 84, 34, 92, 50, 76, 66},
        // An odd height puts the middle line between two rows (60.5), and a
        // line wider than the pane starts left of it.
        {100, 121, "ABCDEFGHIJKLMN", "A", "AB", -6, 44, 46, 60, 42, 76},
    };
    for (const Cas& c : cas) {
        SurfaceMemoire pane(c.largeur, c.hauteur);
        PoliceLogique police;
        police.Hauteur = 16;
        pane.SelectionnerPolice(police);
        pane.BackColor(Gris);
        pane.PSet(3, 3, 0);

        DessinerCachePrev(pane, c.ligne1, c.ligne2, c.ligne3);

        EXPECT_TRUE(std::all_of(pane.Pixels().begin(), pane.Pixels().end(), [](uint32_t p) { return p == Gris; }))
            << "cleared to the pane's background";
        const auto& textes = pane.Textes();
        ASSERT_EQ(textes.size(), 3u);
        EXPECT_EQ(textes[0].Texte, c.ligne1);
        EXPECT_EQ(textes[0].X, c.x1);
        EXPECT_EQ(textes[0].Y, c.y1);
        EXPECT_EQ(textes[0].Police.Graisse, 700);
        EXPECT_EQ(textes[1].Texte, c.ligne2);
        EXPECT_EQ(textes[1].X, c.x2);
        EXPECT_EQ(textes[1].Y, c.y2);
        EXPECT_EQ(textes[1].Police.Graisse, 700);
        EXPECT_EQ(textes[2].Texte, c.ligne3);
        EXPECT_EQ(textes[2].X, c.x3);
        EXPECT_EQ(textes[2].Y, c.y3);
        EXPECT_EQ(textes[2].Police.Graisse, 400);
        for (const auto& texte : textes)
            EXPECT_FALSE(texte.Fond) << "printed on the pane, no cell of their own";
        EXPECT_EQ(pane.Police(), police) << "the pane's font is put back";
    }
}
