#pragma once

#include <functional>

// Hands control to the event loop for a moment, so that windows repaint and
// progress shows during a long render. The core cannot reach the toolkit: the
// caller supplies it (an empty one yields nothing).
using CederBoucle = std::function<void()>;

inline void Ceder(const CederBoucle& ceder)
{
    if (ceder)
        ceder();
}
