/*
 * Draws the small icons that stand for pad shapes and solid primitives. Each icon first goes
 * through Preparer, which clears the picture to a pale yellow ground, resets the draw mode and
 * width, and returns the picture's centre and a unit S. Every shape is then sized in multiples of
 * S, so the icon scales with the picture. Each drawing routine sets the pen and fill states it
 * uses before drawing.
 */
#include "core/typeeditor/IconesTypeCompo.h"

#include "core/model/Couches.h"
#include "core/render/SurfaceDessin.h"

#include <algorithm>

namespace {

constexpr uint32_t JaunePale = CouleurRGB(255, 255, 192);
constexpr uint32_t Noir = CouleurRGB(0, 0, 0);
constexpr uint32_t Blanc = CouleurRGB(255, 255, 255);
constexpr uint32_t Gris = CouleurRGB(224, 224, 224);

// The centre and unit of an icon: the smaller side over 1.6.
struct Cadre {
    // Centre of the picture, in its scale units.
    float cx;
    float cy;
    // The unit every icon is measured in.
    float S;
};

Cadre Preparer(SurfaceDessin& image)
{
    image.Cls();
    image.DrawMode(SurfaceDessin::ModeCopie);
    image.DrawWidth(1);
    image.BackColor(JaunePale);
    // This second Cls paints the whole picture in the back colour set just before it, which gives
    // the pale yellow ground.
    image.Cls();
    const float w = static_cast<float>(image.ScaleWidth());
    const float h = static_cast<float>(image.ScaleHeight());
    // Dividing by 1.6 leaves a margin around a shape one S across. Example: a 32 by 24 picture
    // gives centre (16, 12) and S 15, so a disc of radius S / 2 is 15 pixels wide.
    return {w / 2, h / 2, std::min(w, h) / 1.6f};
}

void BoiteCentree(SurfaceDessin& image, const Cadre& c, float demiLargeur, float demiHauteur)
{
    image.Boite(c.cx - demiLargeur, c.cy - demiHauteur, c.cx + demiLargeur, c.cy + demiHauteur);
}

} // namespace

void Dess_Pastille(int16_t PTyp, SurfaceDessin& ImageDest)
{
    const Cadre c = Preparer(ImageDest);
    ImageDest.DrawStyle(SurfaceDessin::StylePlein);
    ImageDest.FillStyle(SurfaceDessin::RemplissagePlein);
    ImageDest.ForeColor(Noir);
    ImageDest.FillColor(Noir);
    const float S = c.S;
    // Codes go in pairs that share an outer shape: 0 and 1 a disc, 2 and 3 a square, 4 and 5 a box
    // wider than tall (1.125 S by 0.875 S), 6 and 7 the same box standing up.
    switch (PTyp) {
    case 0:
    case 1:
        ImageDest.Circle(c.cx, c.cy, S / 2);
        break;
    case 2:
    case 3:
        BoiteCentree(ImageDest, c, S / 2, S / 2);
        break;
    case 4:
    case 5:
        BoiteCentree(ImageDest, c, 0.5625f * S, 0.4375f * S);
        break;
    case 6:
    case 7:
        BoiteCentree(ImageDest, c, 0.4375f * S, 0.5625f * S);
        break;
    default:
        // Leaves before the hole step, so an unknown code shows only the yellow ground.
        return;
    }
    // An odd code adds a white disc of radius 3 S / 16 on top, as the pad's hole.
    if (PTyp % 2 != 0) {
        ImageDest.ForeColor(Blanc);
        ImageDest.FillColor(Blanc);
        ImageDest.Circle(c.cx, c.cy, 3 * S / 16);
    }
}

void Dess_Solide(int16_t PTyp, SurfaceDessin& ImageDest)
{
    const Cadre c = Preparer(ImageDest);
    const float S = c.S;
    const float cx = c.cx;
    const float cy = c.cy;
    // Checked after Preparer, so an out-of-range code still leaves a cleared yellow picture.
    if (PTyp < 0 || PTyp > 7)
        return;
    ImageDest.DrawStyle(SurfaceDessin::StylePlein);
    ImageDest.ForeColor(Noir);
    // Codes 0 to 4 are filled shapes drawn with a pen width of 1; codes 5 to 7 are outlines with a
    // width of 3 and no fill.
    if (PTyp <= 4) {
        ImageDest.FillStyle(SurfaceDessin::RemplissagePlein);
    } else {
        ImageDest.DrawWidth(3);
        ImageDest.FillStyle(SurfaceDessin::RemplissageTransparent);
    }
    switch (PTyp) {
    case 0:
        // A grey front square with lines that give the shape depth.
        ImageDest.FillColor(Gris);
        ImageDest.Boite(cx - S / 4, cy - S / 4, cx + S / 2, cy + S / 2);
        ImageDest.Line(cx - S / 4, cy + S / 2, cx - S / 2, cy + S / 4);
        ImageDest.Line(cx - S / 4, cy - S / 4, cx - S / 2, cy - S / 2);
        ImageDest.Line(cx + S / 4, cy - S / 2, cx + S / 2, cy - S / 4);
        ImageDest.Line(cx - S / 2, cy + S / 4, cx - S / 2, cy - S / 2);
        ImageDest.Line(cx - S / 2, cy - S / 2, cx + S / 4, cy - S / 2);
        break;
    case 1:
        // A horizontal cylinder. The far end is a grey ellipse with aspect 2.2, taller than wide.
        // The body is a grey box whose pen is also grey, so its edges do not show. The near end is
        // a white ellipse drawn over the body, and black lines draw the two sides.
        ImageDest.FillColor(Gris);
        ImageDest.Circle(cx + S / 3, cy, 0.3f * S, std::nullopt, 2.2f);
        ImageDest.ForeColor(Gris);
        ImageDest.Boite(cx + S / 3, cy + 0.3f * S, cx - S / 3, cy - 0.3f * S);
        ImageDest.ForeColor(Noir);
        ImageDest.FillColor(Blanc);
        ImageDest.Circle(cx - S / 3, cy, 0.3f * S, std::nullopt, 2.2f);
        ImageDest.Line(cx + S / 3, cy + 0.3f * S, cx - S / 3, cy + 0.3f * S);
        ImageDest.Line(cx + S / 3, cy - 0.3f * S, cx - S / 3, cy - 0.3f * S);
        break;
    case 2:
        // The same cylinder standing up, with aspect 1 / 2.2. Its two sides are boxes of zero
        // width, which draw as vertical lines.
        ImageDest.FillColor(Gris);
        ImageDest.Circle(cx, cy + S / 3, 0.3f * S, std::nullopt, 1 / 2.2f);
        ImageDest.ForeColor(Gris);
        ImageDest.Boite(cx + 0.3f * S, cy + S / 3, cx - 0.3f * S, cy - S / 3);
        ImageDest.ForeColor(Noir);
        ImageDest.FillColor(Blanc);
        ImageDest.Circle(cx, cy - S / 3, 0.3f * S, std::nullopt, 1 / 2.2f);
        ImageDest.Boite(cx + 0.3f * S, cy + S / 3, cx + 0.3f * S, cy - S / 3);
        ImageDest.Boite(cx - 0.3f * S, cy + S / 3, cx - 0.3f * S, cy - S / 3);
        break;
    case 3:
        // A white box with grey discs at its top and bottom.
        ImageDest.FillColor(Blanc);
        ImageDest.Boite(cx - 0.2f * S, cy - S / 3, cx + 0.2f * S, cy + S / 3);
        ImageDest.FillColor(Gris);
        ImageDest.Circle(cx, cy + S / 3, 0.2f * S);
        ImageDest.Circle(cx, cy - S / 3, 0.2f * S);
        break;
    case 4:
        // A grey disc with a smaller white disc at its centre.
        ImageDest.FillColor(Gris);
        ImageDest.Circle(cx, cy, S / 2);
        ImageDest.FillColor(Blanc);
        ImageDest.Circle(cx, cy, 0.2f * S);
        break;
    case 5:
        // Code 5 is one diagonal line and code 6 a cross. Code 7, the default case, is an unfilled
        // circle, since fill is transparent for codes above 4.
        ImageDest.Line(cx - S / 2, cy + S / 2, cx + S / 2, cy - S / 2);
        break;
    case 6:
        ImageDest.Line(cx, cy + S / 2, cx, cy - S / 2);
        ImageDest.Line(cx + S / 2, cy, cx - S / 2, cy);
        break;
    default:
        ImageDest.Circle(cx, cy, S / 2);
        break;
    }
}
