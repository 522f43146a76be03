/*
 * Compares saving a large picture of the dense board as GIF against giflib writing the same
 * palette indices. Image draws the picture once and maps it to fixed-palette indices. Each
 * iteration then times giflib, the full save from the 32-bit picture, and the code stream alone,
 * summing each. The counters report the last two as ratios of giflib's time.
 */
#include "ApplicationBench.h"
#include "CircuitDense.h"
#include "core/output/CodeurGIF.h"
#include "core/output/GIF.h"
#include "core/output/PaletteGIF.h"
#include "core/render/CadreRendu.h"
#include "core/render/RenduImplantation.h"
#include "core/render/RenduTypon.h"
#include "ui/render/ImageGIFQt.h"
#include "ui/render/ImageQt.h"

#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <chrono>
#include <filesystem>
#include <vector>

// Encoding a large picture of the dense board (20000 x 15000 mil at 0.4 pixel
// per mil, 8000 x 6000 = 48 million pixels) as GIF, against giflib's encoder
// on the same indices in the same run. Counters, as ratios of giflib's time:
// "sauvegarde" our whole save from the 32-bit picture (palette mapping, code
// stream, file), "codage" our code stream alone from the indices; and the
// sizes of both files in bytes. Argument 0: the two-colour copper artwork;
// 1: the placement drawing in screen colours.
namespace {

constexpr double Echelle = 0.4;

using Horloge = std::chrono::steady_clock;

double Secondes(Horloge::time_point debut)
{
    return std::chrono::duration<double>(Horloge::now() - debut).count();
}

// Members initialise in declaration order: Rendu holds the Circuit members it is given, and
// Picture is sized from Etendue. Circuit and Etendue must stay above the members that use them.
struct Image {
    bench::CircuitDense Circuit;
    CircuitRendu Rendu{Circuit.Circuit, Circuit.Vue, Circuit.Couleurs, Circuit.Reglages, Circuit.Infos};
    RepereImage::Etendue Etendue = EtendueImageCircuit(Circuit.Circuit, Echelle);
    ImageQt Picture{Etendue.Largeur, Etendue.Hauteur};
    std::vector<uint8_t> Indices;

    explicit Image(bool placement)
    {
        if (placement) {
            OptionsImplantation options;
            options.Echelle = static_cast<float>(Echelle);
            options.GrilleVisible = true;
            DessinerImageCircuit(Picture, {}, Rendu, options);
        } else {
            OptionsTypon options;
            options.Echelle = Echelle;
            DessinerTyponImage(Picture, {}, Rendu, options);
        }
        const QImage& q = Picture.Image();
        // Reserves one byte per pixel (48 million for 8000 x 6000) so push_back never reallocates.
        Indices.reserve(static_cast<size_t>(q.width()) * static_cast<size_t>(q.height()));
        for (int y = 0; y < q.height(); ++y) {
            // Reads row by row through constScanLine, which skips any padding at the end of each
            // QImage line.
            const auto* ligne = reinterpret_cast<const QRgb*>(q.constScanLine(y));
            for (int x = 0; x < q.width(); ++x)
                Indices.push_back(IndexPaletteFixe(ligne[x]));
        }
    }
};

bool EcrireGiflib(const Image& image, const std::filesystem::path& fichier)
{
    const QImage& q = image.Picture.Image();
    int erreur = 0;
    // Passing false means giflib does not refuse an existing file, so each iteration overwrites
    // the last one's output.
    GifFileType* gif = EGifOpenFileName(fichier.c_str(), false, &erreur);
    if (!gif)
        return false;
    GifColorType couleurs[256];
    for (size_t i = 0; i < 256; ++i) {
        const uint32_t c = TablePaletteFixe()[i];
        // Splits each 0xRRGGBB palette entry into its three bytes; the casts keep only the low 8
        // bits of each shift.
        couleurs[i] = {static_cast<GifByteType>(c >> 16), static_cast<GifByteType>(c >> 8), static_cast<GifByteType>(c)};
    }
    ColorMapObject* table = GifMakeMapObject(256, couleurs);
    bool ecrit = EGifPutScreenDesc(gif, q.width(), q.height(), 8, 0, table) == GIF_OK &&
                 EGifPutImageDesc(gif, 0, 0, q.width(), q.height(), false, nullptr) == GIF_OK;
    // Stops writing at the first failed row, since ecrit is part of the loop condition.
    for (int y = 0; ecrit && y < q.height(); ++y)
        ecrit = EGifPutLine(gif, const_cast<GifByteType*>(image.Indices.data() + static_cast<size_t>(y) * q.width()),
                            q.width()) == GIF_OK;
    GifFreeMapObject(table);
    // The file is closed even after a failed write, and the result is true only if both the writes
    // and the close succeed.
    return EGifCloseFile(gif, &erreur) == GIF_OK && ecrit;
}

void BM_EnregistrementGIF(benchmark::State& state)
{
    ApplicationBench();
    const Image image(state.range(0) == 1);
    const QImage& q = image.Picture.Image();
    const auto dossier = std::filesystem::temp_directory_path();
    const auto notre = dossier / "tobrik-bench-nous.gif";
    const auto giflib = dossier / "tobrik-bench-giflib.gif";
    double tempsGiflib = 0, tempsSauvegarde = 0, tempsCodage = 0;
    for (auto _ : state) {
        auto debut = Horloge::now();
        if (!EcrireGiflib(image, giflib))
            state.SkipWithError("giflib could not write its file");
        tempsGiflib += Secondes(debut);

        debut = Horloge::now();
        GIF gif;
        if (gif.SaveGIF(ImageGIFDe(q), notre) != IssueGIF::Enregistre)
            state.SkipWithError("the GIF could not be written");
        tempsSauvegarde += Secondes(debut);

        debut = Horloge::now();
        CodeurGIF codeur;
        // Codes the precomputed indices line by line and empties the finished bytes after each
        // line. This times the code stream alone, with no file and no growing buffer.
        for (int y = 0; y < q.height(); ++y) {
            codeur.CoderLigne(image.Indices.data() + static_cast<size_t>(y) * q.width(), q.width());
            codeur.Complets().clear();
        }
        codeur.Terminer();
        benchmark::DoNotOptimize(codeur.Complets().data());
        tempsCodage += Secondes(debut);
    }
    state.counters["sauvegarde"] = tempsSauvegarde / tempsGiflib;
    state.counters["codage"] = tempsCodage / tempsGiflib;
    // Average giflib time per iteration in milliseconds; the two ratios above are sums over all
    // iterations, so their counts cancel.
    state.counters["giflib_ms"] = tempsGiflib * 1000 / static_cast<double>(state.iterations());
    // The sizes come from the files the last iteration wrote.
    state.counters["octets"] = static_cast<double>(std::filesystem::file_size(notre));
    state.counters["octets_giflib"] = static_cast<double>(std::filesystem::file_size(giflib));
    state.counters["pixels"] = static_cast<double>(q.width()) * q.height();
    std::filesystem::remove(notre);
    std::filesystem::remove(giflib);
}
BENCHMARK(BM_EnregistrementGIF)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
