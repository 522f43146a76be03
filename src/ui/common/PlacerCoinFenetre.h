#pragma once

#include <functional>

class QPoint;
class QWidget;

// Puts the window's frame corner at the screen point, in pixels, that `coin`
// gives, and again once the window manager has framed the window, as
// PlacerFenetre places a window by its mode: for a window that stands at a
// point of its own. The latest placing of a window, of either kind, is the
// one done again, and after a resizing outside its frame (ReglePlacement).
void PlacerCoinFenetre(QWidget& fenetre, std::function<QPoint()> coin);
