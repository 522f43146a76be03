#include <benchmark/benchmark.h>

#include <vector>
#include <cstdint>

// The floor every other benchmark is compared with: filling a picture-sized
// buffer once.
static void BM_RemplirImage1600x1000(benchmark::State& state)
{
    std::vector<uint32_t> pixels(1600 * 1000);
    for (auto _ : state) {
        std::fill(pixels.begin(), pixels.end(), 0xFFFFFFu);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_RemplirImage1600x1000);
