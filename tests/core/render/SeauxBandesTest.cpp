#include "core/render/SeauxBandes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Seau = std::vector<int32_t>;

TEST(SeauxBandes, AnObjectGoesToEveryBandItsBoxTouchesInTheOrderAdded)
{
    // 100 x 50 through a 37 x 23 screen: columns from x 0, 37, 74 (the last
    // 26 wide), rows from y 0, 23, 46 (the last 4 high).
    const PlanBandes plan(TailleEcran{37, 23}, 100, 50, 0, 0);
    SeauxBandes seaux(plan);
    seaux.Ajouter(0, {36, 22, 37, 23});     // one pixel each side of a corner of four bands
    seaux.Ajouter(1, {-500, -500, -1, 49});  // wholly left of the drawing
    seaux.Ajouter(2, {99, 49, 900, 900});    // only its corner inside: the last band
    seaux.Ajouter(3, {-10, 10, 200, 10});    // across the drawing, clipped to it
    seaux.Ajouter(4, {});                    // draws nothing
    seaux.Ajouter(5, {37, 23, 37, 23});      // one pixel, the first of band (1, 1)
    seaux.Ajouter(6, {100, 0, 120, 49});     // beyond the last column
    struct Attendu {
        int32_t i, j;
        Seau objets;
    };
    for (const Attendu& a : {Attendu{0, 0, {0, 3}}, Attendu{1, 0, {0, 3}}, Attendu{0, 1, {0}},
                             Attendu{1, 1, {0, 5}}, Attendu{2, 0, {3}}, Attendu{2, 1, {}}, Attendu{2, 2, {2}},
                             Attendu{0, 2, {}}}) {
        SCOPED_TRACE(std::to_string(a.i) + "," + std::to_string(a.j));
        EXPECT_EQ(seaux.Seau(a.i, a.j), a.objets);
    }
}

TEST(SeauxBandes, ATurnedBoxKeepsItsPixelsOnTheTurnedPicture)
{
    // Rows 2..5 of a picture 10 rows high are rows 4..7 once it is turned.
    const EmprisePixels e = EmprisePixels{3, 2, 8, 5}.Retournee(10);
    EXPECT_EQ(e.Y1, 4);
    EXPECT_EQ(e.Y2, 7);
    EXPECT_EQ(e.X1, 3);
    EXPECT_EQ(e.X2, 8);
    EXPECT_TRUE(EmprisePixels{}.Retournee(10).Vide());
}

} // namespace
