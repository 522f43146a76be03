/*
 * Times one full redraw of a synthetic board on a 1600 x 1000 ImageQt. All tracks are drawn first,
 * then all components over them, with a fresh measurement object on each pass.
 */
#include "ApplicationBench.h"
#include "core/model/CouleursCircuit.h"
#include "core/render/DessinComposant.h"
#include "core/render/MesuresComposants.h"
#include "core/render/DessinPiste.h"
#include "ui/render/ImageQt.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// A dense board drawn on a 1600 x 1000 editor picture at zoom 2: 600
// components of a 16-pad type (a third of them turned by 45 degrees, so their
// pads are filled as triangles) and 1500 tracks; compare with
// BM_RemplirImage1600x1000, the floor.
namespace {

void BM_DessinCircuitDense(benchmark::State& state)
{
    ApplicationBench();
    ImageQt image(1600, 1000);
    auto type = std::make_shared<TypeCompo>();
    // Two rows of 8 pads at x = -350..350, y = ±150; the top row's first pad takes 3 and its
    // others 5, while the bottom row takes 1.
    for (int16_t i = 0; i < 8; ++i) {
        type->AddPastille(static_cast<int16_t>(-350 + 100 * i), -150, static_cast<int16_t>(i == 0 ? 3 : 5), 70, 30);
        type->AddPastille(static_cast<int16_t>(-350 + 100 * i), 150, 1, 70, 30);
    }
    type->AddSolide(0, 0, 50, 800, 200, 100, 0, 0, 0);
    std::vector<Composant> composants(600);
    for (size_t i = 0; i < composants.size(); ++i) {
        Composant& c = composants[i];
        c.typec = type;
        // 30 per row: X runs 500..6880 and Y runs 500..4300 over 20 rows; i % 3 == 0 turns 200 of
        // the 600 by 45.
        c.X = static_cast<int16_t>(500 + (i % 30) * 220);
        c.Y = static_cast<int16_t>(500 + (i / 30) * 200);
        c.angle = static_cast<int16_t>(i % 3 == 0 ? 45 : 0);
        c.Face = static_cast<int16_t>(1 + i % 4);
        c.Ref = "R" + std::to_string(i);
        c.Valeur = "10k";
    }
    std::vector<Piste> pistes(1500);
    for (size_t i = 0; i < pistes.size(); ++i) {
        pistes[i].Face = static_cast<int16_t>(1 + i % 2);
        pistes[i].AddNoeud(static_cast<int16_t>(400 + (i * 37) % 6000), static_cast<int16_t>(400 + (i * 53) % 4000));
        pistes[i].AddNoeud(static_cast<int16_t>(600 + (i * 37) % 6000), static_cast<int16_t>(400 + (i * 53) % 4000));
        pistes[i].AddNoeud(static_cast<int16_t>(700 + (i * 37) % 6000), static_cast<int16_t>(500 + (i * 53) % 4000));
    }
    const CouleursCircuit couleurs;
    const JeuLayers layers{true, true, true, true};
    for (auto _ : state) {
        // Each pass clears the picture and rebuilds MesuresComposants, so every iteration draws
        // the same work from the same starting state.
        image.Cls();
        for (const Piste& p : pistes)
            Dess(p, image, couleurs.CouleursNormal, layers, 0.24f, 0, 0, 0, 0, 6700, 4750);
        image.DrawWidth(1);
        MesuresComposants mesures;
        for (const Composant& c : composants)
            Dess(c, image, 2, 16, true, true, couleurs.CouleursNormal, layers, 0.24f, 0, 0, 0, 0, 6700, 4750, 0,
                 mesures);
        // Touches the pixel buffer so the drawing cannot be optimised away.
        benchmark::DoNotOptimize(image.Image().constBits());
    }
}
BENCHMARK(BM_DessinCircuitDense)->Unit(benchmark::kMillisecond);

} // namespace
