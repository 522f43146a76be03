#pragma once

#include "core/view3d/Point.h"
#include "core/view3d/Triangle.h"
#include "core/view3d/ligne.h"

#include <cstdint>
#include <vector>

// One solid of the 3D scene: points (numbered from 1 in the order they were
// added), edges for the wire frame, faces for the filled view, a colour
// (R + 256 G + 65536 B) and a position. Edges and faces may name points that
// are added later; every number must name a point by the time it is drawn.
struct Volume {
    std::vector<Point> Les_points;
    std::vector<ligne> Les_lignes;
    std::vector<Triangle> Les_triangles;
    int32_t Coul = 0;
    float vrai_X = 0, vrai_Y = 0, vrai_Z = 0;  // reference position in the scene
    float X = 0, Y = 0, Z = 0;                 // working position

    // Sets the reference and the working position.
    void Init3D(float X3D, float Y3D, float Z3D);
    void AddPoint(float X3D, float Y3D, float Z3D);
    void AddLigne(int16_t NumPt1, int16_t NumPt2, int16_t DrawStyle = 0);
    void AddTriangle(int16_t NumPt1, int16_t NumPt2, int16_t NumPt3, int16_t FillStyle = 0);
    // Moves every point; the volume's own position does not change.
    void Translater(float XT, float YT, float ZT);
    // Turns every point through r about the axis (A, b, C) through the
    // volume's origin (see TournerAutourAxe).
    void Tourner(float A, float b, float C, float r);

    // The point numbered `numero` (from 1), or nullptr when there is none.
    const Point* PointNumero(int numero) const;
};
