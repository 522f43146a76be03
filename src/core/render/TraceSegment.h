#pragma once

#include <cstdint>
#include <functional>

// The pixels of a one-pixel segment between two pixels, as the drawing
// surface sets them. Along the major axis (the longer of the two extents,
// x when they are equal) every step from the start to the end sets one pixel,
// both ends included; across, it is the pixel nearest to the line through the
// end pixels' centres, an exact half going to the larger coordinate. The rule
// depends only on the line, never on the picture or on the direction of
// travel, so a segment drawn into a band offset by whole pixels sets the same
// pixels as in the whole picture, and drawn backwards the same pixels too.
//
// A dotted segment keeps one step in three, counted from the start: the
// dots stay in their places wherever a picture's edge cuts the segment.
class TraceSegment {
public:
    // End points within 2^29 of the origin, so that the arithmetic stays exact.
    TraceSegment(int64_t x1, int64_t y1, int64_t x2, int64_t y2);

    // Calls `plage(y, x1, x2)` (x1 <= x2) for the runs of pixels that lie in
    // [0, largeur) x [0, hauteur), each pixel of the segment at most once.
    void Plages(int64_t largeur, int64_t hauteur, bool pointille,
                const std::function<void(int64_t y, int64_t x1, int64_t x2)>& plage) const;

private:
    // The pixel of step k, as major and minor coordinates.
    int64_t Majeur(int64_t k) const { return MajeurDepart + PasMajeur * k; }
    int64_t Mineur(int64_t k) const;
    // The steps whose pixel lies in the rows (or columns) 0 to limiteMajeur - 1
    // across the major axis and 0 to limiteMineur - 1 along it.
    bool Etapes(int64_t limiteMajeur, int64_t limiteMineur, int64_t& premiere, int64_t& derniere) const;

    bool MajeurX;           // x is the major axis
    int64_t MajeurDepart;   // start, along the major axis
    int64_t MineurDepart;   // start, across it
    int64_t PasMajeur;      // +1 or -1 per step
    int64_t Longueur;       // steps from start to end (the major extent)
    int64_t EcartMineur;    // end minus start, across
};
