#pragma once

#include <string_view>

class SurfaceDessin;

// The cover pane of the type previews, drawn into its picture: cleared to its
// background, then the first two lines in bold, centred across, the first
// standing on the middle line and the second hanging from it, and the third,
// not bold, centred one bold line lower still. The bold line height is that
// of a line of the views' kind ("Angle 0 - Face 1"), so the third line keeps
// its place whatever the second holds. The surface's font is put back after.
void DessinerCachePrev(SurfaceDessin& Ctrl, std::string_view ligne1, std::string_view ligne2,
                       std::string_view ligne3);
