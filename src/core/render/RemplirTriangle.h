#pragma once

#include <cstdint>
#include <functional>
#include <optional>

class SurfaceDessin;

// The filled triangle of a turned pad, drawn as one horizontal segment per
// pixel row and then its three edges, in the canvas's pen width. The vertices
// are whole pixels. The two "Typon" fills draw every segment in `Couleur`; the
// others in the canvas's current pen colour.
void RemplirTriangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3, int16_t y3, SurfaceDessin& Ctrl);
void RemplirTriangleImpr(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                         SurfaceDessin& Ctrl);
void RemplirTriangleTypon(SurfaceDessin& Ctrl, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3,
                          int16_t y3, int32_t Couleur);
void RemplirTriangleImprTypon(SurfaceDessin& Ctrl, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3,
                              int32_t y3, int32_t Couleur);

// The rule the four share: no colour means the pen colour. `origineX` is
// the surface's x of the whole drawing's left edge (a band's offset, 0 on a
// whole picture), which the rounding of the rows' ends keeps to.
void RemplirTriangleEn(SurfaceDessin& Ctrl, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t x3, int64_t y3,
                       std::optional<uint32_t> couleur, int64_t origineX = 0);

// The segments of that rule in drawing order: with the vertices ordered by y
// (A top, C bottom), one per row from A down to B between the edges A-C and
// A-B, one per row below B down to C between A-C and B-C (each x rounded,
// halves to the even column of the whole drawing, whose left edge lies at
// origineX), then the edges A-B, A-C and B-C.
void SegmentsTriangle(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t x3, int64_t y3,
                      const std::function<void(int64_t xa, int64_t ya, int64_t xb, int64_t yb)>& segment,
                      int64_t origineX = 0);
