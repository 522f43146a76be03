#include "core/model/Piste.h"
#include "core/render/DessinPiste.h"
#include "ui/render/ImageQt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A track of the editor view wholly outside the picture is passed over as a
// whole: the pixels are those of its segments drawn one by one, including the
// edge of a wide pen that reaches in from outside.
TEST(PisteHorsImage, ATrackPassedOverSetsNoPixelItsSegmentsWouldSet)
{
    const JeuCouleurs couleurs{CouleurRGB(200, 0, 0), CouleurRGB(0, 200, 0), 0, 0, 0};
    const JeuLayers layers{true, true, true, true};
    constexpr float Echelle = 1.0f;
    constexpr int16_t Largeur = 10; // a 10-pixel pen reaches 5 pixels beyond its line
    struct Cas {
        std::string nom;
        std::vector<std::pair<int16_t, int16_t>> noeuds;
        bool touche;
    };
    const std::vector<Cas> table = {
        {"left, pen reaching in", {{-5, 10}, {-4, 30}, {-5, 50}}, true},
        {"right, pen reaching in", {{63, 10}, {63, 30}}, true},
        {"above, pen reaching in", {{10, -5}, {30, -4}}, true},
        {"below, pen reaching in", {{10, 43}, {50, 43}}, true},
        {"left, out of reach", {{-12, 10}, {-30, 30}, {-12, 50}}, false},
        {"right, out of reach", {{72, 0}, {90, 39}}, false},
        {"above, out of reach", {{0, -12}, {59, -40}}, false},
        {"below, out of reach", {{0, 52}, {59, 80}}, false},
        {"across the picture, nodes all outside", {{-20, -20}, {80, 60}}, true},
    };
    for (const auto& cas : table) {
        Piste piste;
        piste.Face = 1;
        piste.Largeur = Largeur;
        for (const auto& [x, y] : cas.noeuds)
            piste.AddNoeud(x, y);
        ImageQt attendue(60, 40), obtenue(60, 40);
        attendue.DrawWidth(Largeur);
        for (size_t i = 1; i < cas.noeuds.size(); ++i)
            attendue.Line(cas.noeuds[i].first, cas.noeuds[i].second, cas.noeuds[i - 1].first,
                          cas.noeuds[i - 1].second, static_cast<uint32_t>(couleurs[0]));
        Dess(piste, obtenue, couleurs, layers, Echelle, 0, 0, 0, 0, 60, 40);
        EXPECT_EQ(obtenue.Image(), attendue.Image()) << cas.nom;
        EXPECT_EQ(obtenue.LireLignesPixels() != ImageQt(60, 40).LireLignesPixels(), cas.touche) << cas.nom;
    }
}
