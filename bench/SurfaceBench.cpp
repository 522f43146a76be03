#include "ui/render/ImageQt.h"

#include "ApplicationBench.h"

#include <benchmark/benchmark.h>

// The drawing surface's primitives at the density of a busy board on a
// 1600 x 1000 picture; compare with BM_RemplirImage1600x1000, the floor.
namespace {

void BM_Surface2000PastillesEt2000Pistes(benchmark::State& state)
{
    ApplicationBench();
    ImageQt image(1600, 1000);
    image.FillStyle(SurfaceDessin::RemplissagePlein);
    for (auto _ : state) {
        image.Cls();
        for (int i = 0; i < 2000; ++i) {
            const float x = static_cast<float>((i * 37) % 1600), y = static_cast<float>((i * 53) % 1000);
            image.DrawWidth(6);
            image.Line(x, y, x + 40, y + 25);
            image.DrawWidth(1);
            image.Circle(x, y, 8);
        }
        benchmark::DoNotOptimize(image.Image().constBits());
    }
}
BENCHMARK(BM_Surface2000PastillesEt2000Pistes)->Unit(benchmark::kMillisecond);

// Turning moves no pixel; a turned picture that is then shown moves its rows
// once, which is what this measures.
void BM_SurfaceRetournement1600x1000(benchmark::State& state)
{
    ApplicationBench();
    ImageQt image(1600, 1000);
    for (auto _ : state) {
        image.RetournerVerticalement();
        benchmark::DoNotOptimize(image.Image().constBits());
    }
}
BENCHMARK(BM_SurfaceRetournement1600x1000)->Unit(benchmark::kMillisecond);

} // namespace
