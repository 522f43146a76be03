#pragma once

#include <cstdint>

// The dossier window's task bar as the GIF writer's events move it while a
// picture is saved. The handlers only set the bar: they never yield, the
// writer does that itself.
class BarreTacheDossier {
public:
    virtual ~BarreTacheDossier() = default;
    // The bar's maximum becomes 100 and its value `Percents`.
    virtual void cGif_Progress(int16_t Percents) = 0;
    // The bar's value goes back to 0.
    virtual void cGif_Finish() = 0;
};
