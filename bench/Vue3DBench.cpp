#include "ApplicationBench.h"
#include "CircuitDense.h"
#include "MesureRapport.h"
#include "core/view3d/ListeObjets3D.h"
#include "core/view3d/OrdrePeintre.h"
#include "core/view3d/ReglagesVisu3D.h"
#include "core/view3d/Scenes3D.h"
#include "ui/render/ImageQt.h"

#include <QPainter>
#include <QPolygon>

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

// The 3D view of the dense board, every body with precise curves, seen whole
// in a 1200 x 900 picture. Triangles per second are reported next to those of
// QPainter::drawPolygon filling the same projected triangles in their colours
// into a picture of the same size in the same run (counter "rapport", ours
// over the painter's).
namespace {

constexpr int Largeur = 1200;
constexpr int Hauteur = 900;

struct Scene3DDense {
    bench::CircuitDense Circuit;
    ListeObjets3D Scene;
    ImageQt Image{Largeur, Hauteur};
    int64_t Faces = 0;

    Scene3DDense()
    {
        // The third type gets a standing cylinder and a flat torus.
        TypeCompo& strap = *Circuit.Circuit.Liste_TypeCompo[3];
        strap.AddSolide(0, 0, 100, 120, 0, 200, 0, 2, 0x3060C0);
        strap.AddSolide(0, 0, 60, 240, 0, 60, 0, 4, 0x30A030);
        ConstruireScene3DCircuit(Scene, Circuit.Circuit, true, true);
        for (const Volume& v : Scene.Objets)
            Faces += static_cast<int64_t>(v.Les_triangles.size());
    }

    // The viewer's default turn, from above the board's centre.
    void Projeter()
    {
        Scene.Tourner(AngleVisu3D(0), AngleVisu3D(90), AngleVisu3D(-180));
        Scene.Projection(40, 30, -100, 0, 0, 15, 80, Image);
    }

    void Surfaces() { Scene.TraceSurfaces(Image, AngleVisu3D(0), AngleVisu3D(0), 204); }
};

// Seconds for QPainter to fill the projected triangles (at least one corner
// visible) in their colours shaded for a light along z, as the benchmark's.
double TempsPeintre(Scene3DDense& s)
{
    struct Face {
        QPolygon Coins;
        QColor Couleur;
    };
    std::vector<Face> faces;
    for (const Volume& v : s.Scene.Objets)
        for (const Triangle& t : v.Les_triangles) {
            const Point& a = *v.PointNumero(t.pt1);
            const Point& b = *v.PointNumero(t.pt2);
            const Point& c = *v.PointNumero(t.pt3);
            if (a.Status != Point::Visible && b.Status != Point::Visible && c.Status != Point::Visible)
                continue;
            const float ux = b.X - a.X, uy = b.Y - a.Y, uz = b.Z - a.Z;
            const float wx = c.X - a.X, wy = c.Y - a.Y, wz = c.Z - a.Z;
            const float nx = uy * wz - uz * wy, ny = uz * wx - ux * wz, nz = ux * wy - uy * wx;
            const float norme = std::sqrt(nx * nx + ny * ny + nz * nz);
            uint32_t couleur = static_cast<uint32_t>(v.Coul);
            if (norme > 0)
                ListeObjets3D::CouleurEclairee(v.Coul, std::fabs(nz) / norme, 204, couleur);
            faces.push_back({QPolygon({QPoint(a.XE, a.YE), QPoint(b.XE, b.YE), QPoint(c.XE, c.YE)}),
                             QColor(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF)});
        }
    // The best of a few passes, as the benchmark's own times are means over many.
    QImage image(Largeur, Hauteur, QImage::Format_RGB32);
    double meilleur = 1e30;
    for (int passe = 0; passe < 5; ++passe) {
        const auto debut = std::chrono::steady_clock::now();
        {
            QPainter peintre(&image);
            peintre.setPen(Qt::NoPen);
            for (const Face& f : faces) {
                peintre.setBrush(f.Couleur);
                peintre.drawPolygon(f.Coins);
            }
        }
        benchmark::DoNotOptimize(image.constBits());
        meilleur = std::min(meilleur, std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
    }
    return meilleur;
}

template <class Action>
void MesurerTriangles(benchmark::State& state, Scene3DDense& s, Action action)
{
    const double peintre = TempsPeintre(s);
    const double parTrace = bench::TempsMoyen(state, s.Image, action);
    const double faces = static_cast<double>(s.Faces);
    state.counters["triangles"] = faces;
    state.counters["triangles_par_s"] = faces / parTrace;
    state.counters["peintre_triangles_par_s"] = faces / peintre;
    state.counters["rapport"] = peintre / parTrace;
}

void BM_TraceSurfaces(benchmark::State& state)
{
    ApplicationBench();
    Scene3DDense s;
    s.Projeter();
    MesurerTriangles(state, s, [&] { s.Surfaces(); });
}
BENCHMARK(BM_TraceSurfaces)->Unit(benchmark::kMillisecond);

// A whole drawing, as the viewer's draw command makes it, in display mode 1 to 4.
void BM_Trace3D(benchmark::State& state)
{
    ApplicationBench();
    Scene3DDense s;
    s.Projeter();
    const int mode = static_cast<int>(state.range(0));
    MesurerTriangles(state, s, [&] {
        s.Image.Cls();
        s.Projeter();
        if (mode == 1)
            s.Scene.TraceLignes(s.Image);
        else if (mode == 2)
            s.Surfaces();
        else if (mode == 3) {
            s.Scene.TraceLignes(s.Image);
            s.Surfaces();
        } else {
            s.Surfaces();
            s.Scene.TraceLignes(s.Image);
        }
    });
}
BENCHMARK(BM_Trace3D)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

// The painter's order alone, next to copying its keys (counter "rapport"),
// with many equal keys as the faces of one body give.
void BM_OrdrePeintre(benchmark::State& state)
{
    std::mt19937 hasard(42);
    std::uniform_int_distribution<int> tirage(0, 5000);
    std::vector<float> cles(static_cast<size_t>(state.range(0)));
    for (float& cle : cles)
        cle = static_cast<float>(tirage(hasard));
    constexpr int Fois = 20;
    const auto debut = std::chrono::steady_clock::now();
    for (int i = 0; i < Fois; ++i) {
        std::vector<float> copie = cles;
        benchmark::DoNotOptimize(copie.data());
    }
    const double copie = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count() / Fois;
    double total = 0;
    for (auto _ : state) {
        const auto d = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(OrdrePeintre(cles).data());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - d).count();
    }
    state.counters["copie_us"] = copie * 1e6;
    state.counters["rapport"] = total / static_cast<double>(state.iterations()) / copie;
}
BENCHMARK(BM_OrdrePeintre)->Arg(10000)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);

} // namespace
