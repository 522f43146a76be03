#include "core/model/TypeCompo.h"
#include "core/typeeditor/RetournerSolides.h"
#include "support/TypeCompoEssai.h"

#include <gtest/gtest.h>

namespace {

// A body at X 33 in red, which turning over keeps.
Solide Rouge(int16_t typ, int16_t y, int16_t z, int16_t tx, int16_t ty, int16_t tz, int16_t angle)
{
    Solide s = ::Corps(typ, 33, y, z, tx, ty, tz, angle);
    s.Couleur3D = 255;
    return s;
}

void Attendre(const Solide& s, int16_t typ, int16_t y, int16_t z, int16_t tx, int16_t ty, int16_t tz, int16_t angle)
{
    EXPECT_EQ(s.Typ, typ);
    EXPECT_EQ(s.X, 33);
    EXPECT_EQ(s.Y, y);
    EXPECT_EQ(s.Z, z);
    EXPECT_EQ(s.TX, tx);
    EXPECT_EQ(s.TY, ty);
    EXPECT_EQ(s.TZ, tz);
    EXPECT_EQ(s.angle, angle);
    EXPECT_EQ(s.Couleur3D, 255);
}

TEST(RetournerSolides, EachPrimitiveTurnsAQuarterAboutX)
{
    TypeCompo type;
    type.Liste_Solide = {
        Rouge(0, 10, 50, 1, 40, 100, 0),   // box: TY and TZ exchanged
        Rouge(2, 0, 200, 200, 200, 400, 0), // standing cylinder lies down
        Rouge(1, 0, 0, 400, 200, 200, 270), // lying across: stands up
        Rouge(1, 5, 6, 400, 200, 100, 0),  // lying along X: TY and TZ exchanged
        Rouge(6, 5, 6, 7, 8, 9, 10),        // others keep sizes and angle
    };
    type.AddPastille(1, 2, 1, 80, 26);
    RetournerSolides(type);
    Attendre(type.Liste_Solide[0], 0, 50, -10, 1, 100, 40, 0);
    Attendre(type.Liste_Solide[1], 1, 200, 0, 400, 200, 200, 90);
    Attendre(type.Liste_Solide[2], 2, 0, 0, 200, 200, 400, 0);
    Attendre(type.Liste_Solide[3], 1, 6, -5, 400, 100, 200, 0);
    Attendre(type.Liste_Solide[4], 6, 6, -5, 7, 8, 9, 10);
    EXPECT_EQ(type.Liste_Pastille[0].X, 1);
    EXPECT_EQ(type.Liste_Pastille[0].Y, 2);
}

TEST(RetournerSolides, ACylinderTurnedTwiceStandsAsBefore)
{
    TypeCompo type;
    type.Liste_Solide = {Rouge(2, 0, 200, 200, 200, 400, 0)};
    RetournerSolides(type);
    RetournerSolides(type);
    // Two quarter turns put the body upside down: its centre's Y and Z change sign.
    Attendre(type.Liste_Solide[0], 2, 0, -200, 200, 200, 400, 0);
}

} // namespace
