#pragma once

#include <cstdint>

struct Composant;
class ListeObjets3D;

// Cylinder and torus segments of the curved bodies.
struct Segments3D {
    int16_t Cylindre = 15;
    int16_t Anneau = 12;
    int16_t Tube = 8;

    // 30 and 24 by 16 with precise curves, else 15 and 12 by 8.
    static Segments3D Selon(bool courbesPrecises);
};

// Appends one volume per body (types 0 to 4) of the component's type to the
// scene, in the type's order, at the scale `s` (scene units per mil): each
// body is built at the origin, turned to its axis and its own angle, moved to
// its centre, turned over on the underside, turned by the component's angle
// and placed at the component's centre, 25 mil above (or below) the middle of
// the board. The component is only read.
void AjouterComposant3D(ListeObjets3D& scene, const Composant& compo, float s, Segments3D segments);
