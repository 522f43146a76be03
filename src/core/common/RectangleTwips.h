#pragma once

// A window rectangle or a screen area in twips (1/1440 inch): position of the
// top-left corner and outer size, the way window positions are kept.
struct RectangleTwips {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;

    bool operator==(const RectangleTwips&) const = default;
};
