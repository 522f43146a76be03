#pragma once

#include "core/view3d/Volume.h"

#include <cstdint>
#include <vector>

class SurfaceDessin;

// A 3D scene, an ordered list of volumes, and its software renderer. A drawing
// runs Tourner, then Projection, then TraceLignes, TraceSurfaces or both: each
// step uses what the previous one left in the points. Angles are in radians.
// Points and faces are counted wide, so no scene is too large to draw.
class ListeObjets3D {
public:
    std::vector<Volume> Objets;

    // Turns the whole scene through AngleR about the axis of direction
    // (AngleX, AngleY) through the centroid of its points, into the working
    // positions. AngleR exactly 0 puts back the reference positions. A scene
    // without points is left as it is.
    void Tourner(float AngleX, float AngleY, float AngleR);

    // Projects every point in perspective from the viewpoint looking along
    // the direction (AngleX, AngleY), screen distance D, zoom K, onto the
    // picture: sets XE, YE and Status of every point.
    void Projection(float VueX, float VueY, float VueZ, float AngleX, float AngleY, float D, float K,
                    SurfaceDessin& Image1);

    // Draws every edge one of whose ends is visible, in its volume's colour.
    void TraceLignes(SurfaceDessin& Image1);

    // Draws the faces farthest first, each flat-shaded by its angle to the
    // light of direction (LumAngleX, LumAngleY) and intensity LumI (0 to 255).
    void TraceSurfaces(SurfaceDessin& Image1, float LumAngleX, float LumAngleY, int16_t LumI);

    // Fills the triangle with horizontal lines in the colour Coul, then draws
    // its outline, in the pen style the caller set.
    static void TraceTriangle(int16_t TX1, int16_t TY1, int16_t TX2, int16_t TY2, int16_t TX3, int16_t TY3,
                              uint32_t Coul, SurfaceDessin& Image1);

    // The colour of a face of colour `coul` lit at cosine `cosinus`; nothing
    // when the shade is not a number.
    static bool CouleurEclairee(int32_t coul, float cosinus, int16_t LumI, uint32_t& couleur);

    int64_t NombrePoints() const;
};
