/*
 * Checks how PlacerComposant carries a type's local points onto the board for each face and angle.
 * Stretchable types instead take their centre and direction from their two ends, and
 * PastillesComposant lays their pads along that line without changing the shared type. Midpoints
 * and lengths of distant ends must neither wrap nor lose halves. The last test checks the text
 * sizes and flags that TextesComposantAffiches reads from the text menus.
 */
#include "core/render/PastillesComposant.h"
#include "core/render/PlacerComposant.h"
#include "core/render/TextesComposant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Only position, angle and face are set; every other field keeps its default.
Composant Compo(int16_t x, int16_t y, int16_t angle, int16_t face)
{
    Composant c;
    c.X = x;
    c.Y = y;
    c.angle = angle;
    c.Face = face;
    return c;
}

// Rounding absorbs the sine and cosine error of the placement, so whole-number points compare
// exactly.
PointReel Arrondi(PointReel p) { return {std::nearbyint(p.X), std::nearbyint(p.Y)}; }

// Pad i sits at x = 123 i, y = 77 in the library. The tests show these positions are replaced on
// the component and left unchanged on the type.
std::shared_ptr<TypeCompo> TypeEtirable(int pastilles)
{
    auto type = std::make_shared<TypeCompo>();
    type->Etirable = true;
    for (int i = 0; i < pastilles; ++i)
        type->AddPastille(static_cast<int16_t>(123 * i), 77, 1, 60, 26);
    return type;
}

Composant Etire(int16_t x, int16_t y, int16_t x2, int16_t y2, int pastilles, int16_t face = 1)
{
    // The angle of 45 is set on purpose, so the tests show that a stretchable type ignores it.
    Composant c = Compo(x, y, 45, face);
    c.typec = TypeEtirable(pastilles);
    c.X2 = x2;
    c.Y2 = y2;
    return c;
}

} // namespace

TEST(PlacementComposant, TypePointLandsByFaceAndAngle)
{
    struct Cas {
        int16_t face;
        int16_t angle;
        PointReel attendu; // where type point (100, 50) lands for a component at (1000, 2000)
    };
    // Faces 1 and 3 turn the point (100, 50) counterclockwise; at 90 it becomes (-50, 100). Faces
    // 2 and 4 first mirror y to (100, -50) and then turn; at 90 that gives (50, 100), so the point
    // lands at (1050, 2100).
    const Cas table[] = {
        {1, 0, {1100, 2050}},  {1, 90, {950, 2100}},  {1, 180, {900, 1950}}, {1, 270, {1050, 1900}},
        {3, 90, {950, 2100}},  {2, 0, {1100, 1950}},  {2, 90, {1050, 2100}}, {2, 180, {900, 2050}},
        {4, 270, {950, 1900}}, {4, 0, {1100, 1950}},
    };
    for (const auto& c : table) {
        const PlacementCompo p = PlacerComposant(Compo(1000, 2000, c.angle, c.face));
        EXPECT_EQ(Arrondi(p.Placer(100, 50)), c.attendu) << "face " << c.face << " angle " << c.angle;
        EXPECT_EQ(p.CompoRetourne, c.face == 2 || c.face == 4);
    }
}

TEST(PlacementComposant, StretchableTypeStandsOnItsTwoEnds)
{
    // The ends differ by (300, 400), a length of 500. The centre is (1150, 1200), the direction is
    // (0.6, 0.8), and the pads sit at ±250 along it.
    const Composant c = Etire(1000, 1000, 1300, 1400, 3);
    const PlacementCompo p = PlacerComposant(c);
    EXPECT_EQ(p.CompoX, 1150);
    EXPECT_EQ(p.CompoY, 1200);
    EXPECT_FLOAT_EQ(p.CompoCos, 0.6f) << "the angle is not used";
    EXPECT_FLOAT_EQ(p.CompoSin, 0.8f);
    // A copy taken before the pads are built, so the test can later check that the type's library
    // pads are untouched.
    const std::vector<Pastille> bibliotheque = c.typec->Liste_Pastille;
    const PastillesComposant pastilles(c);
    const auto& pads = pastilles.Liste();
    EXPECT_EQ(pads[0].X, -250);
    EXPECT_EQ(pads[1].X, 250);
    EXPECT_EQ(pads[2].X, 250) << "every pad after the first at the second end";
    EXPECT_EQ(pads[2].Y, 0);
    EXPECT_EQ(Arrondi(p.Placer(pads[0].X, pads[0].Y)), (PointReel{1000, 1000}));
    EXPECT_EQ(Arrondi(p.Placer(pads[1].X, pads[1].Y)), (PointReel{1300, 1400}));
    for (size_t i = 0; i < bibliotheque.size(); ++i)
        EXPECT_EQ(c.typec->Liste_Pastille[i].X, bibliotheque[i].X) << "the shared type keeps its library's pads";

    // Coincident ends: direction (1, 0), every pad at the centre.
    const Composant point = Etire(500, 600, 500, 600, 2, 2);
    // Two ends at the same point have zero length, so the direction falls back to (1, 0).
    const PlacementCompo q = PlacerComposant(point);
    EXPECT_EQ(q.CompoCos, 1.0f);
    EXPECT_EQ(q.CompoSin, 0.0f);
    const PastillesComposant auCentre(point);
    EXPECT_EQ(auCentre.Liste()[0].X, 0);
    EXPECT_EQ(auCentre.Liste()[1].X, 0);
}

TEST(PlacementComposant, StretchableMidpointAndLengthAreFormedWide)
{
    // The sum 50001 is formed without 16-bit overflow and halved to 25000.5.
    const Composant c = Etire(20001, 17000, 30000, 17000, 2);
    const PlacementCompo p = PlacerComposant(c);
    EXPECT_EQ(p.CompoX, 25000) << "25000.5 goes to the even neighbour";
    EXPECT_EQ(p.CompoY, 17000);

    // Ends of a damaged document 65535 mil apart: pads stop at the 16-bit
    // limit, they do not wrap round.
    const Composant loin = Etire(-32768, 0, 32767, 0, 2);
    // The half length is 32767.5, so the pads are clamped to -32768 and 32767. The centre is -0.5,
    // which rounds to the even value 0.
    const PastillesComposant bornees(loin);
    EXPECT_EQ(bornees.Liste()[0].X, -32768);
    EXPECT_EQ(bornees.Liste()[1].X, 32767);
    EXPECT_EQ(PlacerComposant(loin).CompoX, 0);
}

TEST(TextesComposant, FollowTheTextMenus)
{
    // With default settings the size is 16 and both texts are shown. Setting Menu_TexteT to 12
    // gives 24, and 13 gives 0.
    ReglagesAffichage r;
    TextesComposant t = TextesComposantAffiches(r);
    EXPECT_EQ(t.SFont, 16);
    EXPECT_TRUE(t.TxtRef && t.TxtValeur);
    r.Menu_Texte = ChoixTextes::Ref;
    r.Menu_TexteT = 12;
    t = TextesComposantAffiches(r);
    EXPECT_EQ(t.SFont, 24);
    EXPECT_TRUE(t.TxtRef);
    EXPECT_FALSE(t.TxtValeur);
    r.Menu_Texte = ChoixTextes::Valeur;
    r.Menu_TexteT = 13;
    t = TextesComposantAffiches(r);
    EXPECT_EQ(t.SFont, 0) << "no size bears the mark: the face's default height";
    EXPECT_FALSE(t.TxtRef);
    EXPECT_TRUE(t.TxtValeur);
}
