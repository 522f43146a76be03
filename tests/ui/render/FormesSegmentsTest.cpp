#include "core/render/PixelCouleur.h"
#include "ui/render/ImageQt.h"
#include "ui/render/TraceurQt.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr int Largeur = 90, Hauteur = 70;

struct Segment {
    int x1, y1, x2, y2, largeur;
};

// The segment stroked by the toolkit straight on a picture, the pixels the
// kept shapes must reproduce.
QImage TraceDirect(const Segment& s, uint32_t couleur)
{
    QImage image(Largeur, Hauteur, QImage::Format_RGB32);
    image.fill(0xFFFFFFFFu);
    QPainter peintre(&image);
    TraceurQt::Segment(peintre, s.x1, s.y1, s.x2, s.y2, couleur, s.largeur, false);
    return image;
}

} // namespace

// Each shape is drawn twice at different places before being checked, so the
// second and later segments come from the kept runs, moved and cut by the
// picture's edges.
TEST(FormesSegments, KeptShapesSetTheToolkitsStrokePixelsWhereverTheSegmentLies)
{
    const Segment cas[] = {
        {10, 10, 40, 10, 2},   {10, 10, 40, 10, 5},   {12, 8, 12, 50, 4},   {5, 5, 35, 35, 7},
        {40, 12, 11, 30, 6},   {30, 60, 60, 20, 3},   {20, 20, 23, 21, 16}, {44, 30, 9, 31, 9},
        {-6, 20, 30, 40, 8},   {70, -5, 95, 30, 5},   {80, 60, 100, 80, 12}, {-20, -20, 2, 3, 10},
    };
    const int decalages[][2] = {{0, 0}, {-7, 3}, {25, -12}, {-60, -40}, {55, 45}};
    const uint32_t couleur = CouleurRGB(200, 30, 90);
    for (const Segment& s : cas)
        for (const auto& d : decalages) {
            const Segment moved{s.x1 + d[0], s.y1 + d[1], s.x2 + d[0], s.y2 + d[1], s.largeur};
            ImageQt image(Largeur, Hauteur);
            image.DrawWidth(s.largeur);
            image.Line(static_cast<float>(s.x1), static_cast<float>(s.y1), static_cast<float>(s.x2),
                       static_cast<float>(s.y2), couleur);
            image.Cls();
            image.Line(static_cast<float>(moved.x1), static_cast<float>(moved.y1), static_cast<float>(moved.x2),
                       static_cast<float>(moved.y2), couleur);
            EXPECT_EQ(image.Image(), TraceDirect(moved, couleur))
                << moved.x1 << "," << moved.y1 << " to " << moved.x2 << "," << moved.y2 << " width " << s.largeur;

            // Drawn twice by the not-xor pen, the picture is as it was.
            const QImage avant = image.Image().copy();
            image.DrawMode(SurfaceDessin::ModeNonXor);
            for (int fois = 0; fois < 2; ++fois)
                image.Line(static_cast<float>(moved.x1), static_cast<float>(moved.y1),
                           static_cast<float>(moved.x2), static_cast<float>(moved.y2), CouleurRGB(10, 200, 40));
            EXPECT_EQ(image.Image(), avant) << "width " << s.largeur;
        }
}
