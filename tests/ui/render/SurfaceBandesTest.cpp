#include "core/render/ImpressionBandes.h"
#include "core/render/PixelCouleur.h"
#include "ui/render/ImageQt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// A drawing printed in bands is drawn again into every band, offset by the
// band's place: each segment must set, inside every band, exactly the pixels
// it sets there in the whole picture, however the band's edges cut it.
namespace {

constexpr int Largeur = 120, Hauteur = 90;
constexpr int LargeurBande = 37, HauteurBande = 23;
constexpr uint32_t Encre = CouleurRGB(200, 30, 90);

struct Segment {
    int x1, y1, x2, y2;
};

// Every slope class, both directions, half-pixel ties, ends on and beyond
// the band edges and the picture's.
const std::vector<Segment> Segments = {
    {2, 3, 117, 86},   {117, 86, 2, 3},   {5, 80, 110, 10},  {0, 45, 119, 46},  {119, 50, 0, 49},
    {30, 0, 33, 89},   {74, 89, 70, 0},   {10, 10, 100, 55}, {100, 56, 10, 11}, {-40, -30, 160, 120},
    {-15, 60, 140, 20}, {36, 22, 38, 24}, {37, 5, 37, 70},   {3, 23, 115, 23},  {50, -200, 52, 300},
    {-300, 44, 400, 47}, {20, 70, 90, 35}, {60, 2, 25, 88},
};
// Ends millions of pixels away, for one-pixel pens: wider ones reaching so far
// are cut down near the picture first, and may then move by a pixel.
const std::vector<Segment> SegmentsLointains = {{-3000000, 41, 3000000, 52}, {45, -5000000, 60, 4000000}};

struct Plume {
    int largeur;
    int16_t style;
};

void Tracer(ImageQt& image, const Segment& s, const Plume& plume, int16_t mode, int dx, int dy)
{
    image.DrawWidth(plume.largeur);
    image.DrawStyle(plume.style);
    image.DrawMode(mode);
    image.Line(static_cast<float>(s.x1 + dx), static_cast<float>(s.y1 + dy), static_cast<float>(s.x2 + dx),
               static_cast<float>(s.y2 + dy), Encre);
}

std::string Ecarts(const ImageQt& tout, const ImageQt& bande, int x0, int y0)
{
    std::string ecarts;
    for (int y = 0; y < bande.ScaleHeight(); ++y)
        for (int x = 0; x < bande.ScaleWidth(); ++x)
            if (bande.Point(x, y) != tout.Point(x + x0, y + y0))
                ecarts += " (" + std::to_string(x + x0) + ", " + std::to_string(y + y0) + ")";
    return ecarts;
}

} // namespace

// The bands are drawn with the copy pen and with the not-xor pen: on white,
// a not-xor segment that set any pixel twice would leave it white there.
TEST(SurfaceBandes, SegmentsCutByBandEdgesSetTheWholePicturesPixels)
{
    const Plume plumes[] = {{1, SurfaceDessin::StylePlein}, {1, SurfaceDessin::StylePointille},
                            {2, SurfaceDessin::StylePlein}, {3, SurfaceDessin::StylePlein},
                            {4, SurfaceDessin::StylePlein}, {7, SurfaceDessin::StylePlein}};
    for (const Plume& plume : plumes) {
        std::vector<Segment> segments = Segments;
        if (plume.largeur == 1)
            segments.insert(segments.end(), SegmentsLointains.begin(), SegmentsLointains.end());
        for (const Segment& s : segments) {
            ImageQt tout(Largeur, Hauteur);
            Tracer(tout, s, plume, SurfaceDessin::ModeCopie, 0, 0);
            for (const int16_t mode : {SurfaceDessin::ModeCopie, SurfaceDessin::ModeNonXor})
                for (int x0 = 0; x0 < Largeur; x0 += LargeurBande)
                    for (int y0 = 0; y0 < Hauteur; y0 += HauteurBande) {
                        ImageQt bande(std::min(LargeurBande, Largeur - x0), std::min(HauteurBande, Hauteur - y0));
                        Tracer(bande, s, plume, mode, -x0, -y0);
                        EXPECT_EQ(Ecarts(tout, bande, x0, y0), "")
                            << "(" << s.x1 << ", " << s.y1 << ") to (" << s.x2 << ", " << s.y2 << "), width "
                            << plume.largeur << ", style " << plume.style << ", mode " << mode << ", band at ("
                            << x0 << ", " << y0 << ")";
                    }
        }
    }
}

// Texts turned by any angle, with and without their cell's background, land on
// the same pixels in every band as in the whole picture, and a not-xor text
// drawn twice leaves the band as it was.
TEST(SurfaceBandes, TextsCutByBandEdgesSetTheWholePicturesPixels)
{
    constexpr int X = 50, Y = 40;
    for (const int32_t hauteur : {-5, -11, 9, 17})
        for (const int32_t echappement : {0, 300, 450, 900, 1350, 2700, 3300})
            for (const int16_t fond : {SurfaceDessin::FondTransparent, SurfaceDessin::FondOpaque}) {
                PoliceLogique police;
                police.Hauteur = hauteur;
                police.Echappement = echappement;
                police.DefinirNomFace("Arial");
                auto ecrire = [&](ImageQt& image, int16_t mode, int dx, int dy) {
                    image.SelectionnerPolice(police);
                    image.SetBkMode(fond);
                    image.BackColor(CouleurRGB(250, 240, 10));
                    image.ForeColor(Encre);
                    image.DrawMode(mode);
                    image.TextOut(X + dx, Y + dy, "CU1 Auteur jg");
                };
                ImageQt tout(Largeur, Hauteur);
                ecrire(tout, SurfaceDessin::ModeCopie, 0, 0);
                for (const TailleEcran bande : {TailleEcran{LargeurBande, HauteurBande}, TailleEcran{13, 7},
                                                TailleEcran{5, 1}})
                    for (int x0 = 0; x0 < Largeur; x0 += bande.Largeur)
                        for (int y0 = 0; y0 < Hauteur; y0 += bande.Hauteur) {
                            ImageQt morceau(std::min(bande.Largeur, Largeur - x0), std::min(bande.Hauteur, Hauteur - y0));
                            ecrire(morceau, SurfaceDessin::ModeCopie, -x0, -y0);
                            EXPECT_EQ(Ecarts(tout, morceau, x0, y0), "")
                                << "height " << hauteur << ", turn " << echappement << ", background " << fond
                                << ", band at (" << x0 << ", " << y0 << ")";
                        }
                ImageQt fantome(Largeur, Hauteur);
                const ImageQt blanc(Largeur, Hauteur);
                ecrire(fantome, SurfaceDessin::ModeNonXor, 0, 0);
                ecrire(fantome, SurfaceDessin::ModeNonXor, 0, 0);
                EXPECT_EQ(Ecarts(blanc, fantome, 0, 0), "") << "not-xor twice, height " << hauteur << ", turn "
                                                            << echappement << ", background " << fond;
            }
}
