/*
 * Checks LivrerPistesMacro, which hands the macro's tracks to the board state. It clears the
 * component and copper-text clipboard lists, puts the given tracks in Liste_PistePP in order, and
 * empties the undo lists. Liste_PisteAncien then holds one separate copy of the first track.
 */
#include "core/macros/ViderListesColler.h"
#include "core/model/EtatCircuit.h"

#include <gtest/gtest.h>

#include <memory>

TEST(LivrerPistesMacro, ClipboardHoldsOnlyTheTracksAndUndoOnlyACopyOfTheFirst)
{
    // Each list starts with one item, so the test shows which lists get emptied and which get
    // replaced.
    EtatCircuit circuit;
    circuit.Liste_CompoPP.push_back(std::make_shared<Composant>());
    circuit.Liste_PistePP.push_back(std::make_shared<Piste>());
    circuit.Liste_TxtCUPP.push_back(std::make_shared<TexteCuivre>());
    circuit.Liste_CompoAncien.push_back(std::make_shared<Composant>());
    circuit.Liste_PisteNouveau.push_back(std::make_shared<Piste>());
    circuit.Liste_TxtCUNouveau.push_back(std::make_shared<TexteCuivre>());

    Piste face1;
    face1.Largeur = 6;
    face1.AddNoeud(-497, 25);
    face1.AddNoeud(497, 25);
    // The second plate is a copy of the first with only the face changed.
    Piste face2 = face1;
    face2.Face = 2;
    LivrerPistesMacro(circuit, {face1, face2});

    EXPECT_TRUE(circuit.Liste_CompoPP.empty());
    EXPECT_TRUE(circuit.Liste_TxtCUPP.empty());
    ASSERT_EQ(circuit.Liste_PistePP.size(), 2u);
    EXPECT_EQ(circuit.Liste_PistePP[0]->Face, 1);
    EXPECT_EQ(circuit.Liste_PistePP[1]->Face, 2);
    EXPECT_TRUE(circuit.Liste_CompoAncien.empty());
    EXPECT_TRUE(circuit.Liste_PisteNouveau.empty());
    EXPECT_TRUE(circuit.Liste_TxtCUNouveau.empty());
    ASSERT_EQ(circuit.Liste_PisteAncien.size(), 1u);
    const Piste& copie = *circuit.Liste_PisteAncien[0];
    // A different address shows that undo holds its own object, not a pointer to the clipboard's
    // track.
    EXPECT_NE(&copie, circuit.Liste_PistePP[0].get());
    EXPECT_EQ(copie.Face, 1);
    EXPECT_EQ(copie.Largeur, 6);
    ASSERT_EQ(copie.Liste_Noeud.size(), 2u);
    EXPECT_EQ(copie.Liste_Noeud[1].X, 497);
}
