#include "ApplicationBench.h"
#include "CircuitDense.h"
#include "MemoireProcessus.h"
#include "Secondes.h"
#include "core/output/GIF.h"
#include "core/render/CadreRendu.h"
#include "core/render/RenduTypon.h"
#include "ui/render/EnregistrerBMP.h"
#include "ui/render/ImageGIFQt.h"
#include "ui/render/ImageQt.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

// Saving the dense board's copper artwork at zoom X2 (4800 x 3600, a BMP file
// of 52 MB) as BMP, against saving the same picture as GIF in the same run.
// Counters: "bmp_sur_gif" the BMP save's time as a ratio of the GIF save's
// (meant to stay at or below 1.5); "memoire_bmp_lignes" and
// "memoire_gif_lignes" the memory each save takes above what the process
// held before it, at its peak, counted in rows of the picture (a few rows of
// buffer, never a copy of the file); "image_mo" the picture's own size.
namespace {

namespace fs = std::filesystem;

constexpr double EchelleZoomX2 = 0.24;

void BM_EnregistrerBMP(benchmark::State& state)
{
    ApplicationBench();
    bench::CircuitDense circuit;
    CircuitRendu rendu{circuit.Circuit, circuit.Vue, circuit.Couleurs, circuit.Reglages, circuit.Infos};
    OptionsTypon options;
    options.Echelle = EchelleZoomX2;
    const RepereImage::Etendue etendue = EtendueImageCircuit(circuit.Circuit, EchelleZoomX2);
    ImageQt picture(etendue.Largeur, etendue.Hauteur);
    DessinerTyponImage(picture, {}, rendu, options);
    const QImage& image = picture.Image();

    std::random_device alea;
    const fs::path dossier = fs::temp_directory_path() / ("tobrik-bench-" + std::to_string(alea()));
    fs::create_directories(dossier);
    const auto bmp = [&] { benchmark::DoNotOptimize(EnregistrerBMP(image, dossier / "typon.bmp")); };
    const auto gif = [&] { benchmark::DoNotOptimize(GIF().SaveGIF(ImageGIFDe(image), dossier / "typon.gif")); };
    // The first saves make the files: the timed ones replace them, as a user's
    // second export does.
    const double ligne = static_cast<double>(image.bytesPerLine());
    state.counters["memoire_bmp_lignes"] = bench::MemoireCrete(bmp) / ligne;
    state.counters["memoire_gif_lignes"] = bench::MemoireCrete(gif) / ligne;
    const bench::SecondesEnAlternance temps = bench::Alterner(state, bmp, gif);
    state.counters["bmp_sur_gif"] = temps.Mesuree / temps.Plancher;
    state.counters["bmp_ms"] = temps.Mesuree * 1e3;
    state.counters["image_mo"] = static_cast<double>(image.sizeInBytes()) / 1e6;
    fs::remove_all(dossier);
}
BENCHMARK(BM_EnregistrerBMP)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
