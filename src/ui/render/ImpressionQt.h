#pragma once

#include "core/render/CederBoucle.h"
#include "core/render/ImpressionBandes.h"

// What the print renderers need of Qt: the primary screen's size in device
// pixels (the largest band), and a yield that lets the event loop repaint
// windows and move progress bars between bands.
TailleEcran TailleEcranPrincipal();
CederBoucle CederBoucleQt();
