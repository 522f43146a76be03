/*
 * Checks how a component lead is drawn as a line from the pad it names to its end point, on the
 * editor view (Dess), the placement targets (Dess2, Dess3) and the three orthographic views
 * (Dess3F). Each test draws one lead onto in-memory surfaces and reads back the box, pixel count
 * or pen style of the Sol colour.
 */
#include "core/model/TypeCompo.h"
#include "core/render/DessinPatte.h"

#include "SurfaceMemoire.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t Sol = CouleurRGB(255, 0, 0);

// One pad and one lead to (50, 0) at height 0 whose pad number is 1, the only number that finds a
// pad here.
TypeCompo TypeUnePastille()
{
    TypeCompo type;
    type.AddPastille(0, 0, 1, 60, 26);
    type.AddPatte(50, 0, 0, 1);
    return type;
}

} // namespace

TEST(DessinPatte, LineFromItsPadToItsEndPlacedByTheComponent)
{
    const TypeCompo type = TypeUnePastille();
    SurfaceMemoire s(300, 300);
    const RepereImage repere;
    // Angle 90: type point (50, 0) lands at (X, Y + 50).
    Dess2(type.Liste_Patte[0], s, repere, Sol, 1, 100, 100, 0, 1, false, type.Liste_Pastille);
    EXPECT_EQ(s.CadreDe(Sol), (SurfaceMemoire::Cadre{100, 100, 100, 150}));

    SurfaceMemoire miroir(300, 300);
    // Mirroring flips the lead's y from 40 to -40, so the line runs from (100, 100) to (100, 60),
    // and the offset (10, 20) shifts it to (110, 120) and (110, 80).
    TypeCompo haut = type;
    haut.Liste_Patte[0].Y = 40;
    haut.Liste_Patte[0].X = 0;
    Dess3(haut.Liste_Patte[0], 10, 20, miroir, RepereImpr{}, Sol, 1, 100, 100, 1, 0, true, haut.Liste_Pastille);
    EXPECT_EQ(miroir.CadreDe(Sol), (SurfaceMemoire::Cadre{110, 80, 110, 120})) << "mirrored up, then the offset";
}

TEST(DessinPatte, LeadNamingNoPadDrawsNothing)
{
    TypeCompo type = TypeUnePastille();
    // Zero, a negative number, the next number up and the largest int16 all miss pad 1, so every
    // target must draw nothing.
    for (int16_t numero : {0, -1, 2, 32767}) {
        type.Liste_Patte[0].NumPastille = numero;
        SurfaceMemoire s(200, 200);
        Dess(type.Liste_Patte[0], s, 2, Sol, 1, 0, 0, 0, 0, 200, 200, 100, 100, 1, 0, false, type.Liste_Pastille);
        Dess2(type.Liste_Patte[0], s, RepereImage{}, Sol, 1, 100, 100, 1, 0, false, type.Liste_Pastille);
        Dess3F(type.Liste_Patte[0], s, s, s, true, true, true, 200, 200, Sol, 1, 100, 100, 50, type.Liste_Pastille);
        EXPECT_EQ(s.Compte(Sol), 0) << "pad number " << numero;
    }
}

TEST(DessinPatte, EditorViewDotsTheLeadsOfMirroredComponentsAndLeavesThePenSo)
{
    const TypeCompo type = TypeUnePastille();
    SurfaceMemoire s(300, 300);
    Dess(type.Liste_Patte[0], s, 2, Sol, 1, 0, 0, 0, 0, 0, 0, 100, 100, 1, 0, true, type.Liste_Pastille);
    EXPECT_EQ(s.DrawStyle(), SurfaceDessin::StylePointille);
    EXPECT_EQ(s.Compte(Sol), 17) << "one pixel in three of 51, though the window bounds exclude it";
    // The unmirrored call sets the pen back to solid, so the style is chosen on each call.
    Dess(type.Liste_Patte[0], s, 2, Sol, 1, 0, 0, 0, 0, 0, 0, 100, 200, 1, 0, false, type.Liste_Pastille);
    EXPECT_EQ(s.DrawStyle(), SurfaceDessin::StylePlein);

    // The placement targets keep the caller's style.
    s.DrawStyle(SurfaceDessin::StylePointille);
    Dess2(type.Liste_Patte[0], s, RepereImage{}, Sol, 1, 100, 100, 1, 0, false, type.Liste_Pastille);
    EXPECT_EQ(s.DrawStyle(), SurfaceDessin::StylePointille);
}

TEST(DessinPatte, ThreeViewsDrawABendUpFromTheBoardPlane)
{
    TypeCompo type;
    type.AddPastille(10, 20, 1, 60, 26);
    type.AddPatte(40, 20, 30, 1);
    SurfaceMemoire face(200, 200), dessus(200, 200), gauche(200, 200);
    face.ForeColor(Sol);
    dessus.ForeColor(Sol);
    gauche.ForeColor(Sol);
    // Origin (100, 100), board plane at 50, top view 200 high, side view 200 wide.
    Dess3F(type.Liste_Patte[0], face, dessus, gauche, true, true, true, 200, 200, 0, 1, 100, 100, 50, type.Liste_Pastille);
    EXPECT_EQ(face.CadreDe(Sol), (SurfaceMemoire::Cadre{110, 120, 140, 120}));
    EXPECT_EQ(dessus.CadreDe(Sol), (SurfaceMemoire::Cadre{110, 120, 140, 150})) << "up from 150, across at 120";
    // 31 pixels across plus 30 on the vertical, which shares its top pixel with the line across.
    EXPECT_EQ(dessus.Compte(Sol), 31 + 30);
    EXPECT_EQ(gauche.CadreDe(Sol), (SurfaceMemoire::Cadre{120, 120, 150, 120}));

    // Z 0: a line on the board plane and a vertical of zero length.
    type.Liste_Patte[0].Z = 0;
    SurfaceMemoire plat(200, 200);
    plat.ForeColor(Sol);
    Dess3F(type.Liste_Patte[0], plat, plat, plat, false, true, false, 200, 200, 0, 1, 100, 100, 50, type.Liste_Pastille);
    EXPECT_EQ(plat.CadreDe(Sol), (SurfaceMemoire::Cadre{110, 150, 140, 150}));
}
