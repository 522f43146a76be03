#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// The pixels of a circle or an ellipse, row by row, as the drawing surface
// sets them. Pixel (i, j) belongs to the ellipse of centre pixel (cx, cy) and
// semi-axes a (across) and b (down) when its centre lies inside or on it:
// |i - cx| <= a, |j - cy| <= b and (i - cx)^2 b^2 + (j - cy)^2 a^2 <= a^2 b^2.
// A semi-axis of 0 gives a segment one pixel thick; radius 0 the centre pixel.
//
// The outline of pen width w is the band between the ellipse widened by
// (w - 1) / 2 on every side and the inside of the one narrowed by as much,
// the inside being the pixels whose four neighbours all belong to it; at
// w = 1 the outline is the ellipse's own edge pixels. The inside is that
// narrowed inside. Outline and inside share no pixel, so a filled shape sets
// every pixel once (which keeps a not-xor ghost whole).
class TraceEllipse {
public:
    struct Plage {
        int64_t Y;
        int64_t X1; // first pixel
        int64_t X2; // last pixel, X1 <= X2
        bool Contour; // outline, else inside
    };

    TraceEllipse(int64_t cx, int64_t cy, double demiAxeX, double demiAxeY, int32_t largeurPlume);

    int64_t CentreX() const { return Cx; }
    int64_t CentreY() const { return Cy; }

    // Calls `visiter` for every run of the rows yMin to yMax (both included),
    // the inside runs only when `avecInterieur`.
    void Plages(int64_t yMin, int64_t yMax, bool avecInterieur, const std::function<void(const Plage&)>& visiter) const;

    // The half widths of the rows below the centre, both rows of a distance
    // alike: for dy = 0 to the last row, the outline's outer half width (-1
    // for an empty row) and the inside's (-1 when the row has none). Empty
    // when the shape reaches beyond `rangeesMaximales` rows from its centre.
    struct Rangee {
        int64_t Exterieur;
        int64_t Interieur;
    };
    std::vector<Rangee> Profil(int64_t rangeesMaximales) const;

    // Position of an outline pixel along the outline, in pixels of arc from
    // the right end of the horizontal axis: spaces the dots of a dotted pen.
    double PositionSurContour(int64_t x, int64_t y) const;

private:
    // Half width of the row `dy` below the centre, -1 when the row is empty.
    static int64_t DemiLargeur(double a, double b, int64_t dy);
    int64_t DemiLargeurInterieur(int64_t dy) const;

    int64_t Cx, Cy;
    double A, B;       // semi-axes
    double Elargi;     // (w - 1) / 2
};
