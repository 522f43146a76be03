/*
 * Drives CalculerPlacement through a table of cases. Each case gives a window to place, a mode, a
 * size w by h and the rectangle expected inside one fixed work area. Rectangles read as left, top,
 * width and height, as the centred cases show.
 */
#include "core/common/PlacementFenetre.h"

#include <gtest/gtest.h>

namespace {

// A work area that does not start at the screen's corner, so that every
// position shows whether the area's offset was applied.
const RectangleTwips Espace{300, 150, 20000, 12000};

struct CasPlacement {
    const char* nom;
    FenetreAPlacer fenetre;
    int16_t mode;
    double w, h;
    RectangleTwips attendu;
};

const RectangleTwips Fenetre{1000, 2000, 6000, 4000};

} // namespace

TEST(PlacerFenetre, ModesAsATable)
{
    const FenetreAPlacer fixe{Fenetre, false, true};
    const FenetreAPlacer sizable{Fenetre, true, true};
    // Centring a 6000 by 4000 window gives a left of 300 + (20000 - 6000) / 2 = 7300 and a top of
    // 150 + (12000 - 4000) / 2 = 4150. Mode 5 with w 8000 and h 5000 puts the left at 300 + 8000 =
    // 8300, with a width of 20000 - 8000 = 12000 and a height of 5000. When 1000 or less is left
    // beside w or below h, the window stays where it was. A window larger than the area sits on
    // the area's left or top edge.
    const CasPlacement cas[] = {
        {"fixed, mode 0 centred", fixe, 0, 0, 0, {300 + 7000, 150 + 4000, 6000, 4000}},
        {"fixed, mode 3 also centred", fixe, 3, 9000, 9000, {7300, 4150, 6000, 4000}},
        {"fixed, mode 1 top-left", fixe, 1, 0, 0, {300, 150, 6000, 4000}},
        {"fixed, mode 2 bottom-right", fixe, 2, 0, 0, {300 + 14000, 150 + 8000, 6000, 4000}},
        {"sizable, mode 0 fills the area", sizable, 0, 0, 0, Espace},
        {"sizable, mode 1 fills the area", sizable, 1, 0, 0, Espace},
        {"sizable, mode 3 given size centred", sizable, 3, 4800, 3240, {300 + 7600, 150 + 4380, 4800, 3240}},
        {"sizable, mode 3 size 0 keeps its size", sizable, 3, 0, 0, {7300, 4150, 6000, 4000}},
        {"sizable, mode 5 right of w x h", sizable, 5, 8000, 5000, {8300, 150, 12000, 5000}},
        {"sizable, mode 6 below-right", sizable, 6, 8000, 5000, {8300, 5150, 12000, 7000}},
        {"sizable, mode 7 below, h wide", sizable, 7, 8000, 5000, {300 + 3000, 5150, 5000, 7000}},
        {"sizable, mode 5 area only 900 wider", sizable, 5, 19100, 5000, Fenetre},
        {"sizable, mode 6 area exactly 1000 higher", sizable, 6, 8000, 11000, Fenetre},
        {"maximised, any mode", {Fenetre, true, false}, 0, 0, 0, Fenetre},
        {"minimised fixed window", {Fenetre, false, false}, 1, 0, 0, Fenetre},
        {"fixed window taller than the area, centred: top on the area's top",
         {{0, 0, 6000, 13000}, false, true}, 0, 0, 0, {7300, 150, 6000, 13000}},
        {"fixed window wider than the area, bottom-right: left on the area's left",
         {{0, 0, 21000, 4000}, false, true}, 2, 0, 0, {300, 8150, 21000, 4000}},
        {"sizable, mode 3 larger than the area", sizable, 3, 22000, 4000, {300, 4150, 22000, 4000}},
        {"sizable, mode 7 beside a window taller than wide", sizable, 7, 4000, 5000, {300, 5150, 5000, 7000}},
    };
    for (const CasPlacement& c : cas) {
        // Names the failing row in the test output.
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(CalculerPlacement(c.fenetre, c.mode, c.w, c.h, Espace), c.attendu);
    }
}
