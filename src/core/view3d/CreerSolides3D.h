#pragma once

#include "core/view3d/Volume.h"

#include <cstdint>

// The bodies components are made of. Each returns a new volume of colour 0
// placed at (PX, PY, PZ) (its reference and working position), all edges and
// faces of style 0. Curved bodies divide a full turn with the constant 6.282,
// so their last segment is slightly longer than the others.

// A box of sizes SX, SY, SZ centred on its position, edges along the axes:
// 8 points, 12 edges, 12 faces.
Volume CreerPave(float SX, float SY, float SZ, float PX, float PY, float PZ);

// A cylinder of height H and diameter DM centred on its position, its axis
// along Y, N segments: 2N + 2 points, 5N edges, 4N faces.
Volume CreerCylindre(float H, float DM, float PX, float PY, float PZ, int16_t N);

// A torus of ring diameter DR and tube diameter DT centred on its position,
// its ring in the X-Z plane around the Y axis: NR x NT points, 2 NR NT edges
// and as many faces.
Volume CreerTore(float DR, float DT, float PX, float PY, float PZ, int16_t NR, int16_t NT);
