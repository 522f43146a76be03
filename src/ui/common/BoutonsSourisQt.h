#pragma once

#include <Qt>

#include <cstdint>

// Qt's mouse buttons as the bits that the mouse handlers take
// (core/editor/BoutonsSouris.h); buttons other than the three are left out.
int16_t BoutonsSourisQt(Qt::MouseButtons boutons);
