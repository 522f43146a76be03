/*
 * Checks the element helpers. These are TypeCompo's AddSolide, AddPastille and AddPatte,
 * PastilleNumero (which turns a lead's 1-based pad number into a pad pointer, or null when out of
 * range), and Piste's last-node accessors and Vider. Each test builds an object, calls the methods
 * and compares every field.
 */
#include "core/model/Piste.h"
#include "core/model/TypeCompo.h"

#include <gtest/gtest.h>

#include <tuple>

TEST(TypeCompo, AddSolideTakesPositionThenSizesAngleTypeAndColour)
{
    TypeCompo type;
    // Nine distinct values tie each argument position to exactly one field.
    type.AddSolide(1, 2, 3, 4, 5, 6, 7, 8, 9);
    ASSERT_EQ(type.Liste_Solide.size(), 1u);
    const Solide& s = type.Liste_Solide[0];
    EXPECT_EQ(s.X, 1);
    EXPECT_EQ(s.Y, 2);
    EXPECT_EQ(s.Z, 3);
    EXPECT_EQ(s.TX, 4);
    EXPECT_EQ(s.TY, 5);
    EXPECT_EQ(s.TZ, 6);
    EXPECT_EQ(s.angle, 7);
    EXPECT_EQ(s.Typ, 8);
    EXPECT_EQ(s.Couleur3D, 9);
}

TEST(TypeCompo, PadsAndLeadsAreAppendedAndLeadsNameTheirPadFromOne)
{
    TypeCompo type;
    type.AddPastille(10, 20, 5, 90, 30);
    type.AddPastille(-10, -20, 2, 60, 0);
    type.AddPatte(11, 22, 33, 2);

    ASSERT_EQ(type.Liste_Pastille.size(), 2u);
    const Pastille& p = type.Liste_Pastille[0];
    EXPECT_EQ(p.X, 10);
    EXPECT_EQ(p.Y, 20);
    EXPECT_EQ(p.Typ, 5);
    EXPECT_EQ(p.Calibre, 90);
    EXPECT_EQ(p.CalibreT, 30);

    ASSERT_EQ(type.Liste_Patte.size(), 1u);
    const Patte& patte = type.Liste_Patte[0];
    EXPECT_EQ(patte.X, 11);
    EXPECT_EQ(patte.Y, 22);
    EXPECT_EQ(patte.Z, 33);
    EXPECT_EQ(patte.NumPastille, 2);
    // Pad numbers count from 1, so 2 names the second pad, at index 1.
    EXPECT_EQ(type.PastilleNumero(patte.NumPastille), &type.Liste_Pastille[1]);
    EXPECT_EQ(type.PastilleNumero(1), &type.Liste_Pastille[0]);

    // A lead of a damaged library may name any pad.
    for (int num : {0, -1, 3, 32767})
        EXPECT_EQ(type.PastilleNumero(num), nullptr) << num;
}

TEST(Piste, ModDernierNoeudMovesOnlyTheLastNode)
{
    Piste piste;
    piste.ModDernierNoeud(5, 6);  // no node: nothing to move, nothing created
    EXPECT_TRUE(piste.Liste_Noeud.empty());

    piste.AddNoeud(100, 200);
    piste.AddNoeud(100, 200);
    // The two nodes share one place and the first is selected, so only the last node can appear to
    // move.
    piste.Liste_Noeud[0].Selected = true;
    piste.ModDernierNoeud(-300, 400);

    ASSERT_EQ(piste.Liste_Noeud.size(), 2u);
    EXPECT_EQ(piste.Liste_Noeud[0].X, 100);
    EXPECT_EQ(piste.Liste_Noeud[0].Y, 200);
    EXPECT_TRUE(piste.Liste_Noeud[0].Selected);
    EXPECT_EQ(piste.Liste_Noeud[1].X, -300);
    EXPECT_EQ(piste.Liste_Noeud[1].Y, 400);
    // A node added by AddNoeud starts unselected.
    EXPECT_FALSE(piste.Liste_Noeud[1].Selected);
}

TEST(Piste, TheLastNodeIsReadAndSetInPlaceAndViderEmptiesTheTrack)
{
    Piste piste;
    EXPECT_EQ(piste.GetDernierNoeud(), nullptr);
    piste.SetDernierNoeud(Noeud{.X = 5, .Y = 6});  // no node: nothing created
    EXPECT_TRUE(piste.Liste_Noeud.empty());

    piste.AddNoeud(100, 200);
    piste.AddNoeud(-100, 50);
    piste.Liste_Noeud[1].Selected = true;
    ASSERT_EQ(piste.GetDernierNoeud(), &piste.Liste_Noeud[1]);
    // Writing through the returned pointer changes the stored node itself.
    piste.GetDernierNoeud()->X = 7;
    EXPECT_EQ(piste.Liste_Noeud[1].X, 7) << "the node itself, not a copy";

    // Only the place is copied: the node keeps its own selection.
    piste.SetDernierNoeud(Noeud{.X = 300, .Y = -400, .Selected = false});
    EXPECT_EQ(std::tuple(piste.Liste_Noeud[0].X, piste.Liste_Noeud[0].Y), std::tuple(100, 200));
    EXPECT_EQ(std::tuple(piste.Liste_Noeud[1].X, piste.Liste_Noeud[1].Y, piste.Liste_Noeud[1].Selected),
              std::tuple(300, -400, true));

    piste.Largeur = 80;
    // Vider removes the nodes only, so GetDernierNoeud returns null again.
    piste.Vider();
    EXPECT_TRUE(piste.Liste_Noeud.empty());
    EXPECT_EQ(piste.GetDernierNoeud(), nullptr);
    EXPECT_EQ(piste.Largeur, 80) << "the track keeps its width";
}
