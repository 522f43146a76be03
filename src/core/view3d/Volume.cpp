/*
 * Fills a volume's lists of points, edges and faces, and moves or turns its points. Edges and
 * faces refer to points by their number from 1, which PointNumero turns into a checked index.
 */
#include "core/view3d/Volume.h"

#include "core/view3d/RotationAxe.h"

#include <cstddef>

void Volume::Init3D(float X3D, float Y3D, float Z3D)
{
    vrai_X = X = X3D;
    vrai_Y = Y = Y3D;
    vrai_Z = Z = Z3D;
}

void Volume::AddPoint(float X3D, float Y3D, float Z3D)
{
    Point& point = Les_points.emplace_back();
    point.Init3D(X3D, Y3D, Z3D);
}

void Volume::AddLigne(int16_t NumPt1, int16_t NumPt2, int16_t DrawStyle)
{
    Les_lignes.emplace_back().Init(NumPt1, NumPt2, DrawStyle);
}

void Volume::AddTriangle(int16_t NumPt1, int16_t NumPt2, int16_t NumPt3, int16_t FillStyle)
{
    Les_triangles.emplace_back().Init(NumPt1, NumPt2, NumPt3, FillStyle);
}

void Volume::Translater(float XT, float YT, float ZT)
{
    for (Point& point : Les_points) {
        // Only the reference coordinates move; Tourner reads these, so a turn after a move turns
        // the moved points about the origin.
        point.vrai_X += XT;
        point.vrai_Y += YT;
        point.vrai_Z += ZT;
    }
}

void Volume::Tourner(float A, float b, float C, float r)
{
    for (Point& point : Les_points) {
        const Vecteur3D tourne = TournerAutourAxe({point.vrai_X, point.vrai_Y, point.vrai_Z}, {A, b, C}, r);
        point.Init3D(tourne.X, tourne.Y, tourne.Z);
    }
}

const Point* Volume::PointNumero(int numero) const
{
    // The size is compared as a 64-bit value; numbers 0 or below, or past the last point, give
    // nullptr, and number 1 is index 0.
    if (numero < 1 || numero > static_cast<int64_t>(Les_points.size()))
        return nullptr;
    return &Les_points[static_cast<std::size_t>(numero) - 1];
}
