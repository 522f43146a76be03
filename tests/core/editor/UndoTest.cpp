/*
 * Checks the undo sets. Recorders copy objects into an old set or note them in a new set, and
 * BasculerUndo swaps board and sets, so calling it again redoes. Each toggle takes the new set's
 * objects found on the board off it and into the old set. It puts the old set's objects on the
 * board at the end of their list, where they become the new set. A toggle is refused with a
 * message while an action is under way or when nothing is recorded.
 */
#include "core/editor/BasculeUndo.h"
#include "core/editor/EnregistrementUndo.h"
#include "core/model/EtatApplication.h"
#include "support/BoiteMessageEnregistree.h"

#include <gtest/gtest.h>

namespace {

// Builds a track with one node per pair, in order.
std::shared_ptr<Piste> NouvellePiste(std::initializer_list<std::pair<int16_t, int16_t>> noeuds)
{
    auto piste = std::make_shared<Piste>();
    for (const auto& [x, y] : noeuds)
        piste->AddNoeud(x, y);
    return piste;
}

} // namespace

TEST(Undo, OldSetRecordersCopyEveryFieldButTrackNodeSelection)
{
    EtatCircuit circuit;
    auto type = std::make_shared<TypeCompo>();
    Composant compo;
    compo.typec = type;
    compo.X = 1, compo.Y = 2, compo.X2 = 3, compo.Y2 = 4, compo.angle = 270, compo.Face = 4;
    compo.Ref = "R1", compo.Valeur = "10k", compo.Selected = true, compo.CoefPast = 1250;
    // The old-set recorder stores a copy holding every field, the same type pointer included.
    SauverAncienCompoUndo(circuit, compo);
    ASSERT_EQ(circuit.Liste_CompoAncien.size(), 1u);
    const Composant& c = *circuit.Liste_CompoAncien[0];
    EXPECT_EQ(c.typec, type);
    EXPECT_EQ(std::tie(c.X, c.Y, c.X2, c.Y2, c.angle, c.Face, c.Ref, c.Valeur, c.Selected, c.CoefPast),
              std::tie(compo.X, compo.Y, compo.X2, compo.Y2, compo.angle, compo.Face, compo.Ref, compo.Valeur,
                       compo.Selected, compo.CoefPast));

    auto piste = NouvellePiste({{10, 20}, {30, 40}});
    piste->Largeur = 77, piste->Face = 2, piste->Selected = true;
    piste->Liste_Noeud[1].Selected = true;
    // A track copy keeps its own selection but not its nodes': node 1 was selected, and its copy
    // is not.
    SauverAncienPisteUndo(circuit, *piste);
    const Piste& p = *circuit.Liste_PisteAncien.at(0);
    EXPECT_EQ(p.Largeur, 77);
    EXPECT_EQ(p.Face, 2);
    EXPECT_TRUE(p.Selected);
    ASSERT_EQ(p.Liste_Noeud.size(), 2u);
    EXPECT_EQ(p.Liste_Noeud[1].X, 30);
    EXPECT_EQ(p.Liste_Noeud[1].Y, 40);
    EXPECT_FALSE(p.Liste_Noeud[1].Selected);

    TexteCuivre texte;
    texte.FName = "Courier", texte.FSize = 9.75f, texte.FBold = texte.FItalic = texte.FStrikethru = true;
    texte.FUnderline = texte.FTransparent = texte.Split = texte.Selected = true;
    texte.X = -5, texte.Y = 6, texte.angle = -45, texte.Face = 3, texte.Valeur = "Tobrik", texte.Lien = 2;
    SauverAncienTxtCUUndo(circuit, texte);
    const TexteCuivre& t = *circuit.Liste_TxtCUAncien.at(0);
    EXPECT_EQ(std::tie(t.FName, t.FSize, t.FBold, t.FItalic, t.FStrikethru, t.FUnderline, t.FTransparent, t.X,
                       t.Y, t.angle, t.Split, t.Face, t.Valeur, t.Lien, t.Selected),
              std::tie(texte.FName, texte.FSize, texte.FBold, texte.FItalic, texte.FStrikethru, texte.FUnderline,
                       texte.FTransparent, texte.X, texte.Y, texte.angle, texte.Split, texte.Face, texte.Valeur,
                       texte.Lien, texte.Selected));

    // ResetUndo empties the old sets of all three kinds.
    ResetUndo(circuit);
    EXPECT_TRUE(circuit.Liste_CompoAncien.empty() && circuit.Liste_PisteAncien.empty() &&
                circuit.Liste_TxtCUAncien.empty());
}

TEST(Undo, DeletedObjectsComeBackAsTheirCopiesAndLeaveAgain)
{
    EtatApplication app;
    EtatCircuit& c = app.Circuit;
    auto a = std::make_shared<Composant>();
    auto b = std::make_shared<Composant>();
    auto d = std::make_shared<Composant>();
    a->Ref = "A", b->Ref = "B", d->Ref = "D";
    b->Selected = d->Selected = true;
    c.Liste_Composant = {a, b, d};
    auto texte = std::make_shared<TexteCuivre>();
    c.Liste_TexteCuivre = {texte};

    // Delete the selected B and D.
    ResetUndo(c);
    SauverAncienCompoUndo(c, *b);
    SauverAncienCompoUndo(c, *d);
    c.Liste_Composant = {a};
    const auto copieB = c.Liste_CompoAncien[0];
    const auto copieD = c.Liste_CompoAncien[1];

    BoiteMessageEnregistree boite;
    // The copies come back after A in recorded order, still selected, and become the new set, so a
    // further toggle removes them.
    ASSERT_TRUE(BasculerUndo(app, true, boite));
    EXPECT_TRUE(app.DocumentModifie);
    EXPECT_EQ(c.Liste_Composant, (Liste<Composant>{a, copieB, copieD}));
    EXPECT_TRUE(copieB->Selected && copieD->Selected);
    EXPECT_EQ(c.Liste_CompoNouveau, (Liste<Composant>{copieB, copieD}));
    EXPECT_TRUE(c.Liste_CompoAncien.empty());
    // Lists of other kinds are left untouched.
    EXPECT_EQ(c.Liste_TexteCuivre, Liste<TexteCuivre>{texte});

    ASSERT_TRUE(BasculerUndo(app, true, boite));
    EXPECT_EQ(c.Liste_Composant, Liste<Composant>{a});
    EXPECT_EQ(c.Liste_CompoAncien, (Liste<Composant>{copieB, copieD}));
    EXPECT_TRUE(c.Liste_CompoNouveau.empty());
    // A toggle that succeeds shows no message.
    EXPECT_TRUE(boite.appels.empty());
}

TEST(Undo, DraggedNodeIsUndoneToTheCopyAtTheEndOfTheBoard)
{
    EtatApplication app;
    EtatCircuit& c = app.Circuit;
    auto autre = NouvellePiste({{0, 0}, {5, 5}});
    auto piste = NouvellePiste({{10, 10}, {20, 20}});
    c.Liste_Piste = {piste, autre};

    // The pointer picks the node, lifts the track, drops it moved.
    ResetUndo(c);
    SauverAncienPisteUndo(c, *piste);
    piste->Liste_Noeud[1] = Noeud{.X = 50, .Y = 60, .Selected = true};
    SauverNouveauPisteUndo(c, piste);

    BoiteMessageEnregistree boite;
    // Undo takes the dragged track off the board and appends the copy at the end, after autre, so
    // the board's order changes.
    ASSERT_TRUE(BasculerUndo(app, true, boite));
    ASSERT_EQ(c.Liste_Piste.size(), 2u);
    EXPECT_EQ(c.Liste_Piste[0], autre);
    const auto& copie = c.Liste_Piste[1];
    EXPECT_NE(copie, piste);
    // The copy holds the node as it was: 20, and unselected.
    EXPECT_EQ(copie->Liste_Noeud[1].X, 20);
    EXPECT_FALSE(copie->Liste_Noeud[1].Selected);
    // The old set now holds the dragged track itself, ready for redo.
    EXPECT_EQ(c.Liste_PisteAncien, Liste<Piste>{piste});

    // Redo puts back the very track that was dragged.
    ASSERT_TRUE(BasculerUndo(app, true, boite));
    EXPECT_EQ(c.Liste_Piste, (Liste<Piste>{autre, piste}));
    EXPECT_EQ(piste->Liste_Noeud[1].X, 50);
}

TEST(Undo, NewEntryNotOnTheBoardStaysAheadInItsSet)
{
    EtatApplication app;
    EtatCircuit& c = app.Circuit;
    auto surPlateau = std::make_shared<TexteCuivre>();
    auto horsPlateau = std::make_shared<TexteCuivre>();
    auto ancien = std::make_shared<TexteCuivre>();
    c.Liste_TexteCuivre = {surPlateau};
    // horsPlateau is in the new set but not on the board.
    c.Liste_TxtCUNouveau = {horsPlateau, surPlateau};
    c.Liste_TxtCUAncien = {ancien};

    BoiteMessageEnregistree boite;
    // Only new entries found on the board leave it, and surPlateau moves to the old set.
    // horsPlateau stays in the new set, ahead of ancien, which joins it after going on the board.
    ASSERT_TRUE(BasculerUndo(app, true, boite));
    EXPECT_EQ(c.Liste_TexteCuivre, Liste<TexteCuivre>{ancien});
    EXPECT_EQ(c.Liste_TxtCUNouveau, (Liste<TexteCuivre>{horsPlateau, ancien}));
    EXPECT_EQ(c.Liste_TxtCUAncien, Liste<TexteCuivre>{surPlateau});
}

TEST(Undo, RefusedWhileAnActionIsUnderWayOrWithNothingRecorded)
{
    // Whether an action is under way is the mouse's rule (AiguillageSouris).
    EtatApplication app;
    auto compo = std::make_shared<Composant>();
    app.Circuit.Liste_Composant = {compo};
    app.Circuit.Liste_CompoNouveau = {compo};
    {
        BoiteMessageEnregistree boite;
        // False refuses with the UndoCommande message and changes neither the board, the sets nor
        // the modified flag.
        EXPECT_FALSE(BasculerUndo(app, false, boite));
        ASSERT_EQ(boite.appels.size(), 1u);
        EXPECT_EQ(boite.appels[0].texte, "UndoCommande");
        EXPECT_EQ(boite.appels[0].titre, "Tobrik");
        EXPECT_EQ(app.Circuit.Liste_Composant, Liste<Composant>{compo});
        EXPECT_EQ(app.Circuit.Liste_CompoNouveau, Liste<Composant>{compo});
        EXPECT_FALSE(app.DocumentModifie);
    }

    EtatApplication vide;
    BoiteMessageEnregistree boite;
    // With every set empty, the toggle is refused with the Undo message.
    EXPECT_FALSE(BasculerUndo(vide, true, boite));
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].texte, "Undo");
    EXPECT_EQ(boite.appels[0].titre, "Tobrik");
    EXPECT_FALSE(vide.DocumentModifie);
}
