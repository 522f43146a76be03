#pragma once

#include "core/model/Couches.h"
#include "core/model/TypeCompo.h"

class SurfaceDessin;

// A component type, unplaced, in its three orthographic views, each on a
// picture of its own: the face view (x right, y down), the view from above
// (x right, height z up, the board edge-on near the bottom) and the left view
// (z to the left, y down, the board edge-on near the right edge). See
// VueTypeSurface for the pixel of a point in each.
//
// The type's origin lies at the centre of the face picture, whose half sizes
// in mil place all three views (the face picture is read even when its view
// is not drawn); the board's upper surface lies 200 mil from the board-side
// edge of the two side pictures. Each view whose flag is set is cleared
// (BackColor) and gets its dot grid of step `PasGrilleAff` mil, its axes with
// arrowheads and letters (in the picture's own font) and, in the side views,
// the board as a band 50 mil thick; then the pads are drawn in the face view
// in Couleurs[IndexCU1], the bodies and leads in every view drawn in
// Couleurs[IndexSOL]. A view whose flag is not set is left as it was.
//
// A stretchable type is shown with its first two pads on the grid, symmetric
// about the origin, as far apart as the middle 80 % of the face picture
// allows; these positions are the drawing's own: the shared type object keeps
// those of its library.
//
// The main window's preview panes pass their three pictures with every flag
// set, the normal colour set, and the editor's scale or the base scale; the
// type editor its three view pictures, the flags of the views it shows, the
// normal colour set and the base scale times its zoom. A scale that is not a
// positive number draws nothing; a grid step that is not one draws no dots
// and shows a stretchable type's pads where its library puts them.
void Dess(const TypeCompo& type, SurfaceDessin& Ctrl_Face, SurfaceDessin& Ctrl_Dessus, SurfaceDessin& Ctrl_Gauche,
          bool VFace, bool VDessus, bool VGauche, const JeuCouleurs& Couleurs, float Echelle, float PasGrilleAff);
