/*
 * Drives the board editor's three Macro menu entries through the real application and checks what
 * each one pastes or refuses. The fixture starts the program with every modal dialog routed
 * through `afficheur.reponse`. There, a MacroEdit dialog is counted in `ouvertures` and handed to
 * the replaceable `macro` callback. Tests then move and click on the board picture in board units,
 * converted by Pixel, and read the results from the circuit's track lists and from the mouse
 * state. `tobrik` is declared last because Demarrer, which sets it, uses the services, the
 * callback and the counter declared above it.
 */
#include "core/editor/EtatSouris.h"
#include "support/AccesTobrik.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/ChoixFichierProgramme.h"
#include "support/DossierProgramme.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/BoutonsModeSouris.h"
#include "ui/common/ImagePCB.h"
#include "ui/editor/Tobrik.h"
#include "ui/language/LNG_Choix.h"
#include "ui/macros/MacroEdit.h"

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Noeuds = std::vector<std::pair<int, int>>;

// The spiral of the inductor page's first values, centred on (0, 0).
const Noeuds Spirale{{-10, 0},    {-10, 68},   {68, 68},     {68, -68},   {-68, -68},  {-68, 126},
                     {126, 126},  {126, -126}, {-126, -126}, {-126, 184}, {184, 184},  {184, -184},
                     {-184, -184}, {-184, 242}, {242, 242},  {242, -242}, {-242, -242}, {-242, 0}};

// Copies a track's nodes into (X, Y) pairs in list order, so a whole path compares with one
// EXPECT_EQ and prints its coordinates on failure.
Noeuds NoeudsDe(const Piste& piste)
{
    Noeuds noeuds;
    for (const Noeud& n : piste.Liste_Noeud)
        noeuds.emplace_back(n.X, n.Y);
    return noeuds;
}

// The program started in English without a document; the macro dialog is
// answered by `macro` (OK by default), every other dialog closed.
class TobrikMacroTest : public ::testing::Test {
protected:
    Tobrik& Demarrer()
    {
        // Set before the application starts, since starting may already show dialogs. A language
        // chooser is answered with Cancel, and any dialog other than MacroEdit is hidden.
        afficheur.reponse = [this](QDialog& dialogue) {
            if (auto* choix = qobject_cast<LNG_Choix*>(&dialogue))
                QTest::mouseClick(choix->Cmd_Annuler, Qt::LeftButton);
            else if (auto* m = qobject_cast<MacroEdit*>(&dialogue)) {
                ++ouvertures;
                macro(*m);
            } else
                dialogue.hide();
        };
        EXPECT_EQ(application.Demarrer({}), SuiteProgramme::Continuer);
        // Replaces the main window's end action with a no-op, so nothing a test does can run the
        // real one.
        application.FenetrePrincipale()->Sortie().Terminer = [] {};
        return *application.FenetrePrincipale();
    }

    // Board points at zoom 1, without scrolling: 0.12 pixel per mil.
    static QPoint Pixel(int x, int y) { return QPoint(x * 12 / 100, y * 12 / 100); }
    // Moves without a button. For example, Bouger(2000, 2000) goes to pixel (240, 240), since 2000
    // * 12 / 100 = 240. The integer division truncates, so nearby board points can share a pixel.
    void Bouger(int x, int y) { QTest::mouseMove(Controles(tobrik).ImagePCB, Pixel(x, y)); }
    void Cliquer(int x, int y) { QTest::mouseClick(Controles(tobrik).ImagePCB, Qt::LeftButton, {}, Pixel(x, y)); }
    // Entries are numbered from 1 as in the menu: Macro(1) triggers M_MacroChoix[0].
    void Macro(int index) { Controles(tobrik).M_MacroChoix[static_cast<std::size_t>(index - 1)]->trigger(); }

    EtatCircuit& Circuit() { return application.etat.Circuit; }
    const EtatSouris& Souris() { return Aiguillage(tobrik).Souris; }

    // Each Macro entry is refused with the command's message: no dialog, the
    // clipboard as it was.
    void VerifierRefus()
    {
        // Copied before the attempts, so that any change to the pasted tracks made by a refused
        // entry shows in the final comparison.
        const auto pistes = Circuit().Liste_PistePP;
        const int avant = ouvertures;
        for (int index = 1; index <= 3; ++index) {
            // Cleared for each entry, so exactly one message is expected per index, and the
            // failing index is printed.
            boite.appels.clear();
            Macro(index);
            ASSERT_EQ(boite.appels.size(), 1u) << index;
            EXPECT_EQ(boite.appels[0].texte, application.etat.Langue.MessageLangue("Tobrik", "CommandeRefuseeMsg"));
        }
        EXPECT_EQ(ouvertures, avant);
        EXPECT_EQ(Circuit().Liste_PistePP, pistes);
    }

    DossierProgramme programme;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ChoixFichierProgramme choix;
    ApplicationTobrik application{programme.Chemin(), boite, afficheur, &choix};
    std::function<void(MacroEdit&)> macro = [](MacroEdit& d) { d.ButOK->click(); };
    int ouvertures = 0;
    Tobrik& tobrik = Demarrer();
};

} // namespace

TEST_F(TobrikMacroTest, TheInductorFloatsAtTheMouseDropsWhereClickedAndUndoRemovesIt)
{
    // With the default OK answer, entry 1 leaves its result floating in a multi-selection paste
    // and adds no track to the board until the click.
    Macro(1);
    ASSERT_EQ(ouvertures, 1);
    EXPECT_EQ(Souris().ModeSouris, ModesSouris::SelectionMultiple);
    EXPECT_EQ(Souris().ActionEnCours, ActionsSouris::Coller);
    EXPECT_TRUE(Circuit().Liste_Piste.empty());
    // A move to another point comes first, so the move to (2000, 2000) is a real change of
    // position.
    Bouger(1800, 1500);
    Bouger(2000, 2000);
    Cliquer(2000, 2000);
    ASSERT_EQ(Circuit().Liste_Piste.size(), 1u);
    const Piste& posee = *Circuit().Liste_Piste[0];
    EXPECT_EQ(posee.Largeur, 19);
    EXPECT_EQ(posee.Face, 1);
    // The expected path is the spiral shifted by the click: its first node (-10, 0) becomes (1990,
    // 2000). The spiral's centre (0, 0) is thus placed under the click.
    Noeuds attendus = Spirale;
    for (auto& [x, y] : attendus) {
        x += 2000;
        y += 2000;
    }
    EXPECT_EQ(NoeudsDe(posee), attendus);
    EXPECT_TRUE(application.etat.DocumentModifie);

    // Undo removes the dropped spiral, so the drop is one undoable step.
    Controles(tobrik).M_EditionUndo->trigger();
    EXPECT_TRUE(Circuit().Liste_Piste.empty());
}

TEST_F(TobrikMacroTest, EntriesAreRefusedWhileAnEditIsUnderWay)
{
    // A pasted spiral floating at the mouse.
    Macro(1);
    Bouger(2000, 2000);
    ASSERT_EQ(Souris().ActionEnCours, ActionsSouris::Coller);
    VerifierRefus();
    Cliquer(2000, 2000);

    // "Origine..." waiting for its click.
    Controles(tobrik).Menu_GrilleOrigine->trigger();
    ASSERT_TRUE(Souris().ActionPonctuelle);
    VerifierRefus();
    // Completes the pending origin pick, so the next case starts without it.
    Cliquer(1000, 1000);

    // The pointer dragging a node: the mouse state of that drag.
    QTest::mouseClick((*Controles(tobrik).ImModeSouris)[ModesSouris::Pointeur], Qt::LeftButton);
    ASSERT_EQ(Souris().ModeSouris, ModesSouris::Pointeur);
    // Sets the drag state directly instead of dragging a real node, so the refusal is checked on
    // exactly that mouse state.
    AccesTobrik::Souris(tobrik).ActionEnCours = ActionsSouris::BougerNoeud;
    VerifierRefus();
}

TEST_F(TobrikMacroTest, ACancelledOrRefusedDialogPastesNothingAndTheCloseBoxStartsAfresh)
{
    // 0.5 is refused on OK with an error box, so the dialog stays open; Cancel then closes it with
    // 0.5 still typed.
    macro = [](MacroEdit& d) {
        d.M2_TxtR->setText("0.5");
        d.ButOK->click();
        d.ButAnnuler->click();
    };
    Macro(2);
    // The last message is the one given for the refused 0.5.
    EXPECT_EQ(boite.appels.back().titre, "Erreur");
    EXPECT_NE(Souris().ActionEnCours, ActionsSouris::Coller);
    EXPECT_TRUE(Circuit().Liste_PistePP.empty());

    // The close box destroys the dialog: the next opening shows the first
    // texts again, while Cancel keeps what was typed.
    macro = [](MacroEdit& d) {
        // The reopened dialog still holds 0.5, so Cancel kept the typed text.
        EXPECT_EQ(d.M2_TxtR->text(), "0.5");
        d.M2_TxtR->setText("7");
        d.close();
    };
    // Closed with the close box: nothing is pasted.
    Macro(2);
    EXPECT_NE(Souris().ActionEnCours, ActionsSouris::Coller);
    macro = [](MacroEdit& d) {
        // After the close box, the field shows its first text 0.3 again, and OK with it pastes.
        EXPECT_EQ(d.M2_TxtR->text(), "0.3");
        d.ButOK->click();
    };
    Macro(2);
    EXPECT_EQ(Souris().ActionEnCours, ActionsSouris::Coller);
    ASSERT_EQ(Circuit().Liste_PistePP.size(), 1u);
    // Entry 2's result goes into the pasted-track list as one track of 22 nodes.
    EXPECT_EQ(Circuit().Liste_PistePP[0]->Liste_Noeud.size(), 22u);
}

TEST_F(TobrikMacroTest, BothCapacitorPlatesArePastedTogether)
{
    // Entry 3 gives two tracks with identical nodes, one on face 1 and one on face 2. Clicked at
    // (3000, 2000), their first node lands at (2503, 2025), an offset of (-497, +25).
    Macro(3);
    Bouger(2800, 1500);
    Bouger(3000, 2000);
    Cliquer(3000, 2000);
    ASSERT_EQ(Circuit().Liste_Piste.size(), 2u);
    EXPECT_EQ(Circuit().Liste_Piste[0]->Face, 1);
    EXPECT_EQ(Circuit().Liste_Piste[1]->Face, 2);
    EXPECT_EQ(NoeudsDe(*Circuit().Liste_Piste[0]), NoeudsDe(*Circuit().Liste_Piste[1]));
    EXPECT_EQ(NoeudsDe(*Circuit().Liste_Piste[0]).front(), (std::pair<int, int>{3000 - 497, 2000 + 25}));
}
