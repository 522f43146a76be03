#pragma once

#include <Qt>

#include <cstdint>

// Qt's modifier keys as the bits that the mouse handlers take
// (core/editor/BoutonsSouris.h): Shift, Ctrl and Alt.
int16_t TouchesSourisQt(Qt::KeyboardModifiers touches);
