#include "core/model/Couches.h"
#include "core/render/PixelCouleur.h"
#include "ui/render/Bariolage.h"
#include "ui/render/ImageQt.h"
#include "ui/render/PeintreImageQt.h"
#include "ui/render/PrimitiveEssai.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The same device with its memory hidden: every run goes through PeindrePlage,
// as on a printed page.
class PeintreParPlages : public PeintreImageQt {
public:
    using PeintreImageQt::PeintreImageQt;
    std::optional<MemoirePixels> Memoire() override { return std::nullopt; }
};

class ImageParPlages : public SurfaceDessin {
public:
    explicit ImageParPlages(const QImage& image) : Tampon(image), Appareil(Tampon) {}
    const QImage& Image() const { return Tampon; }

protected:
    PeintreSurface& Peintre() const override { return Appareil; }

private:
    QImage Tampon;
    mutable PeintreParPlages Appareil;
};


constexpr int16_t Plein = SurfaceDessin::StylePlein, Pointille = SurfaceDessin::StylePointille;
constexpr int16_t Rempli = SurfaceDessin::RemplissagePlein, Vide = SurfaceDessin::RemplissageTransparent;

// Every primitive whose runs the surface writes, each cut by the picture's
// edges (60 x 40) on every side.
const std::vector<PrimitiveEssai>& Primitives()
{
    static const std::vector<PrimitiveEssai> primitives = {
        {"line across the picture", [](SurfaceDessin& s) { PlumeEssai(s, 1, Plein, Vide); s.Line(-7, 3, 70, 35); }},
        {"steep line off top and bottom", [](SurfaceDessin& s) { PlumeEssai(s, 1, Plein, Vide); s.Line(20, -9, 31, 52); }},
        {"dotted line off the left", [](SurfaceDessin& s) { PlumeEssai(s, 1, Pointille, Vide); s.Line(-20, 30, 50, 2); }},
        {"line along the last row", [](SurfaceDessin& s) { PlumeEssai(s, 1, Plein, Vide); s.Line(-3, 39, 64, 39); }},
        {"line along the last column", [](SurfaceDessin& s) { PlumeEssai(s, 1, Plein, Vide); s.Line(59, -3, 59, 44); }},
        {"wide line off the right", [](SurfaceDessin& s) { PlumeEssai(s, 6, Plein, Vide); s.Line(40, 10, 75, 30); }},
        {"wide dot in a corner", [](SurfaceDessin& s) { PlumeEssai(s, 7, Plein, Vide); s.Line(0, 0, 0, 0); }},
        {"box through every edge", [](SurfaceDessin& s) { PlumeEssai(s, 3, Plein, Rempli); s.Boite(-1, -1, 60, 40); }},
        {"dotted box off bottom-right", [](SurfaceDessin& s) { PlumeEssai(s, 1, Pointille, Vide); s.Boite(30, 20, 80, 50); }},
        {"filled box off top-left", [](SurfaceDessin& s) { PlumeEssai(s, 1, Plein, Vide); s.BoitePleine(-10, -10, 12, 9); }},
        {"filled circle off the left", [](SurfaceDessin& s) { PlumeEssai(s, 1, Plein, Rempli); s.Circle(2, 20, 9.5f); }},
        {"wide circle off the right", [](SurfaceDessin& s) { PlumeEssai(s, 3, Plein, Rempli); s.Circle(57, 20, 8); }},
        {"circle off the top", [](SurfaceDessin& s) { PlumeEssai(s, 1, Plein, Vide); s.Circle(30, 1, 6); }},
        {"dotted circle off the bottom", [](SurfaceDessin& s) { PlumeEssai(s, 1, Pointille, Rempli); s.Circle(30, 38, 12); }},
        {"ellipse larger than the picture", [](SurfaceDessin& s) { PlumeEssai(s, 1, Plein, Rempli); s.Circle(30, 20, 45, std::nullopt, 0.6f); }},
        {"circle wholly outside", [](SurfaceDessin& s) { PlumeEssai(s, 1, Plein, Rempli); s.Circle(-30, 20, 12); }},
        {"pixels at the corners", [](SurfaceDessin& s) {
             PlumeEssai(s, 1, Plein, Vide);
             for (const auto& [x, y] : std::vector<std::pair<float, float>>{{0, 0}, {59, 0}, {0, 39}, {59, 39}, {60, 5}, {5, -1}})
                 s.PSet(x, y);
         }},
    };
    return primitives;
}

} // namespace

TEST(SurfaceMemoireDirecte, WritesTheSamePixelsAsRunByRunAndItsGhostsRestore)
{
    for (const int16_t mode : {SurfaceDessin::ModeCopie, SurfaceDessin::ModeNonXor}) {
        for (const auto& primitive : Primitives()) {
            const std::string cas = primitive.nom + (mode == SurfaceDessin::ModeNonXor ? ", not-xor" : ", copy");
            ImageQt directe(60, 40);
            Bariolage(directe);
            ImageParPlages parPlages(directe.Image());
            const std::vector<uint32_t> avant = directe.LireLignesPixels();
            for (SurfaceDessin* s : std::initializer_list<SurfaceDessin*>{&directe, &parPlages}) {
                s->DrawMode(mode);
                primitive.tracer(*s);
            }
            EXPECT_EQ(directe.Image(), parPlages.Image()) << cas;
            if (primitive.nom != "circle wholly outside") {
                EXPECT_NE(directe.LireLignesPixels(), avant) << cas << ": nothing drawn";
            }
            if (mode == SurfaceDessin::ModeNonXor) {
                primitive.tracer(directe);
                EXPECT_EQ(directe.LireLignesPixels(), avant) << cas << ": the second drawing does not restore";
            }
        }
    }
}

// A widget keeps a copy of the picture it shows: drawing afterwards changes
// the picture, never the copy.
TEST(SurfaceMemoireDirecte, ACopyOfThePictureIsLeftAsItWas)
{
    ImageQt image(60, 40);
    const QImage copie = image.Image();
    image.FillStyle(SurfaceDessin::RemplissagePlein);
    image.Circle(30, 20, 10, CouleurRGB(255, 0, 0));
    image.Line(0, 0, 59, 39, 0);
    image.Cls();
    image.PSet(1, 1, 0);
    EXPECT_EQ(image.Point(1, 1), 0);
    EXPECT_EQ(copie.pixel(1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(copie.pixel(30, 20), 0xFFFFFFFFu);
}

// A grid of dots set in one call: each point as PSet sets it, row by row,
// halves rounded to even, points off the picture left out, a column or row
// given twice set twice, in both drawing modes.
TEST(SurfaceMemoireDirecte, AGridInOneCallIsItsPointsOneByOne)
{
    const std::vector<float> colonnes = {0, 59, 2.5f, 3.5f, -0.5f, 59.5f, -1, 20, 20, 60};
    const std::vector<float> rangees = {0, 39, 3.5f, 2.5f, 39.5f, -3, 7, 7, 40};
    for (const int16_t mode : {SurfaceDessin::ModeCopie, SurfaceDessin::ModeNonXor}) {
        ImageQt ensemble(60, 40), unParUn(60, 40);
        Bariolage(ensemble);
        unParUn.EcrireLignesPixels(ensemble.LireLignesPixels());
        ensemble.DrawMode(mode);
        unParUn.DrawMode(mode);
        ensemble.PSetGrille(colonnes, rangees, CouleurRGB(250, 5, 100));
        for (const float y : rangees)
            for (const float x : colonnes)
                unParUn.PSet(x, y, CouleurRGB(250, 5, 100));
        EXPECT_EQ(ensemble.Image(), unParUn.Image()) << "mode " << mode;
    }
}

// Every primitive drawn in not-xor while its runs are noted leaves a whole
// journal, whose runs written again give the picture back; a text, a placed
// picture or a run in copy mode leaves it incomplete, since writing the runs
// again could not take them off.
TEST(SurfaceMemoireDirecte, NotedRunsWrittenAgainTakeANotXorDrawingOff)
{
    for (const auto& primitive : Primitives()) {
        ImageQt image(60, 40);
        Bariolage(image);
        const std::vector<uint32_t> avant = image.LireLignesPixels();
        JournalPlages journal;
        image.DrawMode(SurfaceDessin::ModeNonXor);
        image.Noter(&journal);
        primitive.tracer(image);
        image.Noter(nullptr);
        EXPECT_TRUE(journal.Complet) << primitive.nom;
        image.Rejouer(journal);
        EXPECT_EQ(image.LireLignesPixels(), avant) << primitive.nom;
    }

    ImageQt autre(10, 10);
    const std::vector<std::pair<std::string, std::function<void(ImageQt&)>>> incompletes = {
        {"text", [](ImageQt& i) { i.TextOut(2, 2, "Ab"); }},
        {"picture", [&](ImageQt& i) { i.PaintPicture(autre, 5, 5); }},
        {"copy run", [](ImageQt& i) {
             i.DrawMode(SurfaceDessin::ModeCopie);
             i.PSet(3, 3);
         }},
    };
    for (const auto& [nom, dessiner] : incompletes) {
        ImageQt image(60, 40);
        JournalPlages journal;
        image.DrawMode(SurfaceDessin::ModeNonXor);
        image.Noter(&journal);
        dessiner(image);
        image.Noter(nullptr);
        EXPECT_FALSE(journal.Complet) << nom;
    }
}

// Noted runs written again moved by whole pixels set, in not-xor, the pixels
// of the runs so moved that lie on the picture, whatever the offsets: runs
// cut at any edge, all of them off, offsets at the ends of 32 bits.
TEST(SurfaceMemoireDirecte, NotedRunsWrittenAgainMovedAreCutToThePicture)
{
    JournalPlages journal;
    {
        ImageQt image(60, 40);
        image.DrawMode(SurfaceDessin::ModeNonXor);
        image.Noter(&journal);
        image.DrawWidth(5);
        image.Line(3, 4, 55, 30, CouleurRGB(200, 30, 90));
        image.DrawWidth(1);
        image.Line(0, 39, 59, 0, CouleurRGB(10, 220, 40));
        image.Circle(30, 20, 9, CouleurRGB(0, 0, 255));
        image.Noter(nullptr);
    }
    ASSERT_TRUE(journal.Complet);
    const std::pair<int32_t, int32_t> decalages[] = {
        {0, 0},   {7, -3},        {-5, 38},       {-58, 0}, {0, -39}, {-70, 5},
        {60, 0},  {INT32_MAX, 0}, {0, INT32_MIN}, {INT32_MIN, INT32_MAX}};
    for (const auto [dx, dy] : decalages) {
        ImageQt image(60, 40);
        Bariolage(image);
        std::vector<uint32_t> attendu = image.LireLignesPixels();
        for (const JournalPlages::Plage& p : journal.Plages)
            for (int64_t x = p.X1; x <= p.X2; ++x) {
                const int64_t px = x + dx, py = int64_t{p.Y} + dy;
                if (px >= 0 && px < 60 && py >= 0 && py < 40) {
                    uint32_t& pixel = attendu[static_cast<size_t>(py * 60 + px)];
                    pixel = ~(pixel ^ PixelDeCouleur(p.Couleur)) & 0xFFFFFFu;
                }
            }
        image.Rejouer(journal, dx, dy);
        EXPECT_EQ(image.LireLignesPixels(), attendu) << dx << ", " << dy;
    }
}
