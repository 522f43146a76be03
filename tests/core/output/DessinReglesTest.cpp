/*
 * Checks DessinerRegles against a recording surface. It draws a grid of 101 lines each way, its
 * numbers, a unit label and a protractor with one ray per degree. It switches colour and pen width
 * through the SurfaceRegles calls. The recorder stores each line and text with the pen in force
 * when it was drawn.
 */
#include "core/output/DessinRegles.h"

#include "core/output/SurfaceRegles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

// Records lines and texts with the pen they were drawn with; a character is
// 100 twips wide and a text 200 high.
class ReglesEnregistrees : public SurfaceRegles {
public:
    struct Trait {
        double x1, y1, x2, y2;
        bool rouge;
        int epaisseur;
    };
    struct Texte {
        double x, y;
        std::string texte;
        bool rouge;
    };
    std::vector<Trait> traits;
    std::vector<Texte> textes;
    bool rouge = false;
    int epaisseur = 0;

    double LargeurTexte(std::string_view texte) override { return 100.0 * static_cast<double>(texte.size()); }
    double HauteurTexte(std::string_view) override { return 200; }
    void Couleur(bool valeur) override { rouge = valeur; }
    void Epaisseur(int points) override { epaisseur = points; }
    void Trait(double x1, double y1, double x2, double y2) override
    {
        traits.push_back({x1, y1, x2, y2, rouge, epaisseur});
    }
    void Texte(double x, double y, std::string_view texte) override
    {
        textes.push_back({x, y, std::string(texte), rouge});
    }
};

// An 8 x 11 inch printable area: L = 230.4, W = 11059.2, so the grid's left
// edge is at 230.4 + 5529.6 - 3600 = 2160.
constexpr ZoneTwips Zone{0, 0, 11520, 15840};

} // namespace

TEST(DessinRegles, GridHas101LinesEachWayInThreeClasses)
{
    ReglesEnregistrees surface;
    DessinerRegles(surface, Zone, true);
    ASSERT_EQ(surface.traits.size(), 202u + 360u);

    // Y0 uses the same formula as the drawing: 230.4 + 7603.2 - 6912 = 921.6 twips for the first
    // horizontal line.
    const double Y0 = 230.4 + 0.96 * 15840 / 2 - 6912;
    std::map<int, int> horizontales;
    std::map<int, int> verticales;
    // The first 202 lines alternate: horizontal at index 2k, vertical at 2k + 1. Each pair stands
    // 72 twips after the previous one.
    for (int k = 0; k <= 100; ++k) {
        const auto& h = surface.traits[2 * static_cast<size_t>(k)];
        const auto& v = surface.traits[2 * static_cast<size_t>(k) + 1];
        ++horizontales[h.epaisseur];
        ++verticales[v.epaisseur];
        EXPECT_DOUBLE_EQ(h.y1, Y0 + 72 * k);
        EXPECT_DOUBLE_EQ(h.y2, h.y1);
        EXPECT_DOUBLE_EQ(v.x1, 2160 + 72 * k);
        // Every fourth line overhangs the 7200-twip grid by 283.5 at each end. Other even lines
        // overhang by 170.1, and odd lines by 85.05.
        const double depassement = k % 4 == 0 ? 283.5 : (k % 2 == 0 ? 170.1 : 85.05);
        EXPECT_DOUBLE_EQ(h.x1, 2160 - depassement) << k;
        EXPECT_DOUBLE_EQ(h.x2, 2160 + 7200 + depassement) << k;
        EXPECT_DOUBLE_EQ(v.y2 - v.y1, 7200 + 2 * depassement) << k;
        EXPECT_EQ(h.rouge, k % 4 == 0) << k;
    }
    // Of the indices 0 to 100, 26 are multiples of 4 (pen 5), 25 are other even ones (pen 3) and
    // 50 are odd (pen 1).
    const std::map<int, int> attendu{{5, 26}, {3, 25}, {1, 50}};
    EXPECT_EQ(horizontales, attendu);
    EXPECT_EQ(verticales, attendu);
}

TEST(DessinRegles, NumbersLabelAndProtractorStandWhereTheyBelong)
{
    ReglesEnregistrees surface;
    DessinerRegles(surface, Zone, true);

    std::map<std::string, int> nombres;
    for (const auto& t : surface.textes) {
        EXPECT_TRUE(t.rouge) << t.texte;
        ++nombres[t.texte];
    }
    // Each even number from 0 to 50 appears four times, which makes 104 texts. The label at index
    // 104 and the eight angle labels follow them.
    for (int n = 0; n <= 50; n += 2)
        EXPECT_EQ(nombres[std::to_string(n)], 4) << n;
    for (int a = 0; a < 360; a += 45)
        EXPECT_EQ(nombres[std::to_string(a) + "°"], 1) << a;
    ASSERT_EQ(surface.textes.size(), 26u * 4 + 1 + 8);

    // The label and the protractor are centred on W / 2, not on the grid.
    const double W = 0.96 * 11520;
    const auto& label = surface.textes[104];
    EXPECT_EQ(label.texte, "× 100 mil  (× 2,54 mm)");
    // The recorder charges 100 twips per byte. The label's multi-byte signs therefore widen it,
    // and the check uses the same byte count.
    EXPECT_DOUBLE_EQ(label.x + 100.0 * static_cast<double>(label.texte.size()) / 2, W / 2);

    std::map<int, int> rayons;
    // The 360 rays follow the grid lines, one per degree from index 202. The 8 rays on multiples
    // of 45 degrees are red with pen 5, and 32 more use pen 3. Both kinds are 2448 twips long and
    // end at the centre. The other 320 rays are 85.05 long.
    for (size_t i = 202; i < surface.traits.size(); ++i) {
        const auto& t = surface.traits[i];
        ++rayons[t.epaisseur];
        EXPECT_EQ(t.rouge, t.epaisseur == 5);
        const double longueur = std::hypot(t.x2 - t.x1, t.y2 - t.y1);
        EXPECT_NEAR(longueur, t.epaisseur == 1 ? 85.05 : 2448, 1e-6);
        if (t.epaisseur != 1) {
            EXPECT_NEAR(t.x2, W / 2, 1e-9);
        }
    }
    EXPECT_EQ(rayons, (std::map<int, int>{{5, 8}, {3, 32}, {1, 320}}));
    // 0 degrees lies left of the centre, 90 above it.
    EXPECT_NEAR(surface.traits[202].x1, W / 2 - 2448, 1e-9);
    EXPECT_LT(surface.traits[202 + 90].y1, surface.traits[202 + 90].y2);
}

TEST(DessinRegles, BlackAndWhiteSheetHasNoRed)
{
    ReglesEnregistrees surface;
    DessinerRegles(surface, Zone, false);
    for (const auto& t : surface.traits)
        EXPECT_FALSE(t.rouge);
    for (const auto& t : surface.textes)
        EXPECT_FALSE(t.rouge);
    // Without colour, the same 202 grid lines and 360 rays are still drawn.
    EXPECT_EQ(surface.traits.size(), 562u);
}
