#include "core/render/RemplirTriangle.h"

#include "core/common/Arrondi.h"
#include "core/render/SurfaceDessin.h"

#include <algorithm>
#include <array>

namespace {

struct Sommet {
    int64_t X;
    int64_t Y;
};

// The x of the edge from `a` to `b` on row y: the product of the two
// differences is whole and exact, the quotient real, the sum rounded. The sum
// is taken in the whole drawing's columns (the surface's x minus origineX):
// an exact half goes to the even column of the drawing, so that a band whose
// left edge lies at an odd column rounds it the same way as the whole.
int64_t XSurArete(Sommet a, Sommet b, int64_t y, int64_t origineX)
{
    const int64_t produit = (b.X - a.X) * (y - a.Y);
    return origineX + ArrondiPair(static_cast<double>(a.X - origineX) +
                                  static_cast<double>(produit) / static_cast<double>(b.Y - a.Y));
}

} // namespace

void SegmentsTriangle(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t x3, int64_t y3,
                      const std::function<void(int64_t xa, int64_t ya, int64_t xb, int64_t yb)>& segment,
                      int64_t origineX)
{
    std::array<Sommet, 3> s{Sommet{x1, y1}, Sommet{x2, y2}, Sommet{x3, y3}};
    std::stable_sort(s.begin(), s.end(), [](const Sommet& p, const Sommet& q) { return p.Y < q.Y; });
    const Sommet a = s[0], b = s[1], c = s[2];
    // Each part runs only when its divisor is positive.
    if (b.Y > a.Y)
        for (int64_t y = a.Y; y <= b.Y; ++y)
            segment(XSurArete(a, c, y, origineX), y, XSurArete(a, b, y, origineX), y);
    if (c.Y > b.Y)
        for (int64_t y = b.Y + 1; y <= c.Y; ++y)
            segment(XSurArete(a, c, y, origineX), y, XSurArete(b, c, y, origineX), y);
    segment(a.X, a.Y, b.X, b.Y);
    segment(a.X, a.Y, c.X, c.Y);
    segment(b.X, b.Y, c.X, c.Y);
}

void RemplirTriangleEn(SurfaceDessin& Ctrl, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t x3, int64_t y3,
                       std::optional<uint32_t> couleur, int64_t origineX)
{
    // With a solid one-pixel pen a horizontal segment sets exactly the pixels
    // of a one-row filled box, which the surface writes as a run instead of
    // tracing a line: the rows of a turned pad cost a run each.
    const bool plumeFine = Ctrl.DrawWidth() == 1 && Ctrl.DrawStyle() != SurfaceDessin::StylePointille;
    SegmentsTriangle(x1, y1, x2, y2, x3, y3, [&](int64_t xa, int64_t ya, int64_t xb, int64_t yb) {
        const float fxa = static_cast<float>(xa), fya = static_cast<float>(ya);
        const float fxb = static_cast<float>(xb), fyb = static_cast<float>(yb);
        if (plumeFine && ya == yb)
            Ctrl.BoitePleine(fxa, fya, fxb, fyb, couleur);
        else
            Ctrl.Line(fxa, fya, fxb, fyb, couleur);
    }, origineX);
}

void RemplirTriangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3, int16_t y3, SurfaceDessin& Ctrl)
{
    RemplirTriangleEn(Ctrl, x1, y1, x2, y2, x3, y3, std::nullopt);
}

void RemplirTriangleImpr(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                         SurfaceDessin& Ctrl)
{
    RemplirTriangleEn(Ctrl, x1, y1, x2, y2, x3, y3, std::nullopt);
}

void RemplirTriangleTypon(SurfaceDessin& Ctrl, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3,
                          int16_t y3, int32_t Couleur)
{
    RemplirTriangleEn(Ctrl, x1, y1, x2, y2, x3, y3, static_cast<uint32_t>(Couleur));
}

void RemplirTriangleImprTypon(SurfaceDessin& Ctrl, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3,
                              int32_t y3, int32_t Couleur)
{
    RemplirTriangleEn(Ctrl, x1, y1, x2, y2, x3, y3, static_cast<uint32_t>(Couleur));
}
